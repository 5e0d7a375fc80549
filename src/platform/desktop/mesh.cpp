#include "platform/desktop/mesh.hpp"

#include <span>

namespace dizava::sdl {
namespace {

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lrint(std::clamp(channel, 0.f, 1.f) * 255));
}

SDL_BlendMode PremultipliedBlend() {
    constexpr auto source = SDL_BLENDFACTOR_ONE, target = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                      SDL_BLENDOPERATION_ADD);
}

}  // namespace

Polygon Polygon::Cut(const HalfPlane& kept) const {
    Polygon rest;
    for (int i = 0; i < count && rest.count + 2 <= std::ssize(vertices); ++i) {
        const Vertex &from = vertices[i], &to = vertices[(i + 1) % count];
        const float a = kept.Distance(from.position), b = kept.Distance(to.position);
        if (a >= 0) rest.vertices[rest.count++] = from;
        if (a * b < 0) rest.vertices[rest.count++] = Between(from, to, a / (a - b));
    }
    return rest;
}

Polygon Polygon::Cut(const Rect& kept) const {
    return Cut(HalfPlane{kept.min, {1, 0}})
        .Cut(HalfPlane{kept.min, {0, 1}})
        .Cut(HalfPlane{kept.max, {-1, 0}})
        .Cut(HalfPlane{kept.max, {0, -1}});
}

Polygon Polygon::Ramp(const HalfPlane& kept, float width) const {
    Polygon strip = Cut(kept).Cut(kept.Moved(width).Opposite());
    for (Vertex& vertex : std::span(strip.vertices).first(strip.count))
        vertex.color = vertex.color * (kept.Distance(vertex.position) / width);
    return strip;
}

void Mesh::Reset(float screenHeight) {
    screenHeight_ = screenHeight;
    vertices_.clear();
    batches_.clear();
}

void Mesh::Add(const Polygon& polygon, Paint paint) {
    if (polygon.count < 3) return;
    if (batches_.empty() || batches_.back().paint != paint)
        batches_.push_back({paint, static_cast<int>(vertices_.size())});
    const auto converted = [&](int index) {
        const auto& [position, uv, color] = polygon.vertices[index];
        // SDL refuses a whole batch over one texture coordinate that rounding has pushed outside.
        return SDL_Vertex{{position.x, screenHeight_ - position.y},
                          {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                          {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)}};
    };
    const SDL_Vertex first = converted(0);
    SDL_Vertex last = converted(1);
    for (int i = 2; i < polygon.count; ++i) {
        vertices_.push_back(first);
        vertices_.push_back(last);
        vertices_.push_back(last = converted(i));
        batches_.back().count += 3;
    }
}

void Mesh::Draw(SDL_Renderer& renderer) const {
    for (const auto& [paint, first, count] : batches_) {
        const SDL_BlendMode blend = paint.opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend();
        if (paint.texture) {
            SDL_SetTextureBlendMode(paint.texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(&renderer, blend);
        }
        SDL_RenderGeometry(&renderer, paint.texture, &vertices_[first], count, nullptr, 0);
    }
}

Owned<SDL_Texture> MakeTexture(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access) {
    auto texture =
        Own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, access, width, height), "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace dizava::sdl
