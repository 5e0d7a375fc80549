/*
 * Packs the white shapes of boxes and text into one texture, drawing each shape the first time it
 * is asked for and remembering its place. Add finds room on a shelf, uploads the stencil and works
 * out the tile. When room runs out, the tile is empty and IsFull turns true; the owner then calls
 * Clear or Grow and asks for its shapes again.
 */
#include "platform/desktop/atlas.hpp"

#include "platform/desktop/mesh.hpp"
#include "platform/desktop/typeface.hpp"

namespace dizava::sdl {
namespace {

// Grow doubles the side from 1024 to 2048 and then to this limit.
constexpr int largestSide = 4096;

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

// Reads side_ while making the texture, so side_ must stay declared before texture_.
Atlas::Atlas(SDL_Renderer& renderer) : renderer_(renderer), texture_(MakeTexture(renderer, side_, side_)) {}

const Atlas::Tile& Atlas::Corner(CornerShape shape) {
    const auto [entry, isNew] = corners_.try_emplace(shape);
    // The map keeps its entries in place, so the returned reference holds until Clear or Grow. A
    // tile that found no room is remembered as empty too, and stays so until then.
    if (isNew) entry->second = Add(DrawCorner(shape));
    return entry->second;
}

const Atlas::Tile& Atlas::Glyph(GlyphShape shape) {
    if (!font_) font_ = OpenTypeface(12);
    const auto [entry, isNew] = glyphs_.try_emplace(shape);
    if (isNew) entry->second = Add(DrawGlyph(*font_, shape));
    return entry->second;
}

// The texture keeps its old texels; new tiles simply overwrite them. The font stays open as well.
void Atlas::Clear() {
    full_ = false;
    shelves_.clear();
    corners_.clear();
    glyphs_.clear();
}

void Atlas::Grow() {
    Clear();
    if (side_ >= largestSide) return;
    side_ *= 2;
    // Replaces the texture, so a pointer taken from Texture() earlier is no longer valid.
    texture_ = MakeTexture(renderer_, side_, side_);
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
        // Limits wasted height: a tile 24 high may go on shelves from 24 to 36 high, as 24 * 4 / 3
        // + 4 is 36.
        const bool suits = shelf.height >= height && shelf.height <= height * 4 / 3 + 4;
        if (suits && shelf.used + width <= side_) return &shelf;
    }
    // A new shelf starts where the last one ends, its height rounded up to a multiple of 4, so 21
    // becomes 24.
    const Shelf next{shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height, (height + 3) / 4 * 4};
    if (next.y + next.height > side_ || width > side_) return nullptr;
    return &shelves_.emplace_back(next);
}

Atlas::Tile Atlas::Add(const Stencil& stencil) {
    // A shape without ink, such as a space, is empty but does not mark the atlas as full.
    if (stencil.coverage.empty()) return {};
    Shelf* shelf = ShelfFor(stencil.width, stencil.height);
    full_ |= !shelf;
    if (!shelf) return {};
    const SDL_Rect place{shelf->used, shelf->y, stencil.width, stencil.height};
    shelf->used += place.w;

    std::vector<uint32_t> texels(stencil.coverage.begin(), stencil.coverage.end());
    // Copies the coverage into all four channels, 0x80 becoming 0x80808080: white with
    // premultiplied alpha, whatever the byte order.
    for (uint32_t& texel : texels) texel *= 0x01010101;
    SDL_UpdateTexture(texture_.get(), &place, texels.data(), place.w * 4);

    // From texel centre to texel centre, so that filtering never reaches a neighbour.
    const Rect inner = Rect{{}, ToVec2(place.w, place.h)}.Grown(-0.5f);
    const Vec2 corner = ToVec2(place.x, place.y);
    // For a tile 20 wide at x = 10 in a texture of 1024, u runs from 10.5 / 1024 to 29.5 / 1024.
    return {.area = {stencil.offset + inner.min, stencil.offset + inner.max},
            .uv = {(corner + inner.min) / side_, (corner + inner.max) / side_}};
}

}  // namespace dizava::sdl
