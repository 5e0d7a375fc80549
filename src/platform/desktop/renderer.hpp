#pragma once

#include "platform/desktop/atlas.hpp"
#include "platform/desktop/picture_textures.hpp"

namespace dizava::sdl {

/// Draws lists into a window with OpenGL. That is often a software one, so every pixel and call counts.
class Renderer {
public:
    explicit Renderer(SDL_Window& window);

    Vec2 Size() const;
    /// Does nothing when the frame is already showing.
    void Present(const DrawList& frame);
    /// Has the next frame drawn even if it is the same, since the window lost its contents.
    void Invalidate() { stale_ = true; }
    void SaveScreenshot(const DrawList& frame, Vec2 size, const std::string& path);

private:
    /// What a frame's drawing starts with: the last item that hides all before it, if there is one.
    struct Backdrop {
        size_t index = 0;
        bool covers = false;
        bool isDecoding = false;
    };

    Backdrop FindBackdrop(const DrawList& frame, Vec2 size, Loading loading);
    void BuildMesh(const DrawList& frame, size_t first, Vec2 size, Loading loading);
    bool Draw(const DrawList& frame, Vec2 size, Loading loading);

    Owned<SDL_Renderer> renderer_;
    Atlas atlas_;
    PictureTextures pictures_;
    Mesh mesh_;
    DrawList shown_;
    bool stale_ = true;
};

}  // namespace dizava::sdl
