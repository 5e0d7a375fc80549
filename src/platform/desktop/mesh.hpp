#pragma once

#include <array>
#include <vector>

#include "base/color.hpp"
#include "base/geometry.hpp"
#include "platform/desktop/sdl.hpp"

namespace dizava::sdl {

/// In pixels from the bottom left corner, with premultiplied colour.
struct Vertex {
    Vec2 position, uv;
    Color color;
};

/// The distance from a line, positive on the side that is kept.
struct HalfPlane {
    Vec2 point, normal;

    float Distance(Vec2 p) const { return (p.x - point.x) * normal.x + (p.y - point.y) * normal.y; }
    HalfPlane Moved(float distance) const { return {point + normal * distance, normal}; }
    HalfPlane Opposite() const { return {point, -normal}; }
};

/// A convex polygon. Cutting polygons, instead of setting a clip rectangle, keeps a frame in few batches.
struct Polygon {
    /// A quad gains at most one corner with each cut.
    std::array<Vertex, 14> vertices;
    int count = 0;

    Polygon Cut(const HalfPlane& kept) const;
    Polygon Cut(const Rect& kept) const;
    /// The strip `width` deep along the edge of `kept`, fading in from nothing.
    Polygon Ramp(const HalfPlane& kept, float width) const;
};

/// What polygons are filled with. Without a texture, their colours alone.
struct Paint {
    SDL_Texture* texture = nullptr;
    bool opaque = false;

    bool operator==(const Paint&) const = default;
};

/// The triangles of a frame, in as few draw calls as their order allows.
class Mesh {
public:
    void Reset(float screenHeight);
    void Add(const Polygon& polygon, Paint paint);
    void Draw(SDL_Renderer& renderer) const;

private:
    struct Batch {
        Paint paint;
        int first = 0, count = 0;
    };

    float screenHeight_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Batch> batches_;
};

/// An empty texture of RGBA bytes, filtered.
Owned<SDL_Texture> MakeTexture(SDL_Renderer& renderer, int width, int height,
                               SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC);

}  // namespace dizava::sdl
