#pragma once

#include <optional>

#include "platform/desktop/sdl.hpp"
#include "platform/display.hpp"

namespace dizava::sdl {

/// Turns SDL's events into the game's. SDL itself presents the first finger as the mouse.
class InputTranslator {
public:
    explicit InputTranslator(SDL_Window& window) : window_(window) {}

    std::optional<InputEvent> Translate(const SDL_Event& event);
    bool IsMinimised() const { return minimised_; }

private:
    InputEvent Pointer(InputEvent::Kind kind, int x, int y);
    std::optional<InputEvent> Button(const SDL_MouseButtonEvent& event);
    std::optional<InputEvent> WindowChange(const SDL_WindowEvent& event);

    SDL_Window& window_;
    Vec2 pointer_;
    bool minimised_ = false;
};

}  // namespace dizava::sdl
