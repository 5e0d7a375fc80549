#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

/// Ownership and error handling for SDL's objects.
namespace dizava::sdl {

struct Free {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
    void operator()(char* text) const { SDL_free(text); }
    /// Each open font holds one TTF_Init.
    void operator()(TTF_Font* font) const {
        TTF_CloseFont(font);
        TTF_Quit();
    }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

[[noreturn]] inline void Fail(const std::string& what) {
    throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
}

/// Takes what SDL made, or throws "cannot <what>: <why>".
template <class T>
Owned<T> Own(T* made, const std::string& what) {
    if (!made) Fail(what);
    return Owned<T>(made);
}

}  // namespace dizava::sdl
