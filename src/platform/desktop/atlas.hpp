#pragma once

#include <map>

#include "platform/desktop/stencils.hpp"

namespace dizava::sdl {

/// One white texture of box corners and glyphs, so that shapes and text share their draw calls.
class Atlas {
public:
    struct Tile {
        /// In texels from the shape's origin; empty for a shape without ink.
        Rect area;
        Rect uv;
    };

    explicit Atlas(SDL_Renderer& renderer);

    const Tile& Corner(CornerShape shape);
    const Tile& Glyph(GlyphShape shape);
    SDL_Texture* Texture() const { return texture_.get(); }

    /// Whether some tile found no room and was given empty.
    bool IsFull() const { return full_; }
    void Clear();
    /// Clears, and makes more room unless the atlas is at its largest.
    void Grow();

private:
    /// A row of tiles of about one height.
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };

    Shelf* ShelfFor(int width, int height);
    Tile Add(const Stencil& stencil);

    SDL_Renderer& renderer_;
    int side_ = 1024;
    bool full_ = false;
    Owned<SDL_Texture> texture_;
    Owned<TTF_Font> font_;
    std::vector<Shelf> shelves_;
    std::map<CornerShape, Tile> corners_;
    std::map<GlyphShape, Tile> glyphs_;
};

}  // namespace dizava::sdl
