#include "platform/desktop/item_painter.hpp"

#include <span>

namespace dizava::sdl {
namespace {

constexpr float exactCornerTexels = 24, largestCornerTexels = 400, softnessTexels = 16;
/// From this many pixels on, sparing the texture and the blending is worth a draw call.
constexpr float largeArea = 150 * 150;
constexpr float shineStrength = 0.45f;

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

/// Texels to a unit for a corner that reaches `extent` units in. Large corners share few sizes.
float CornerResolution(float extent, float softness, float scale) {
    if (softness * scale > softnessTexels) scale = softnessTexels / softness;
    if (extent * scale <= exactCornerTexels) return scale;
    return std::min(BucketedSize(extent * scale, 8), largestCornerTexels) / extent;
}

/// The cuts along one axis of a box: outer edge, end of the corner, start of the far corner, outer edge.
struct Slices {
    std::array<float, 4> at, uv;
};

Slices Slice(float from, float to, float outer, float inner, float outerUv, float innerUv) {
    const float reach = std::min(inner, (to - from) / 2);
    const float uv = Lerp(outerUv, innerUv, (reach - outer) / (inner - outer));
    return {{from + outer, from + reach, to - reach, to - outer}, {outerUv, uv, uv, outerUv}};
}

}  // namespace

ItemPainter::ItemPainter(const DrawItem& item, Vec2 pixelsPerUnit, Mesh& mesh)
    : item_(item),
      mesh_(mesh),
      toPixels_(Transform{{pixelsPerUnit.x, 0}, {0, pixelsPerUnit.y}} * item.transform),
      scale_{toPixels_.x.Length(), toPixels_.y.Length()},
      clip_{Rounded(item.clip.min * pixelsPerUnit), Rounded(item.clip.max * pixelsPerUnit)} {}

bool ItemPainter::IsVisible() const {
    const bool isGlyph = item_.kind == DrawItem::Kind::Glyph;
    const Rect reach = isGlyph ? item_.rect.Grown(item_.rect.Size().y * 1.5f) : item_.rect;
    const Rect bounds = toPixels_.Bounds(reach);
    return (item_.top.a > 0 || item_.bottom.a > 0) && item_.sweep > 0 && !reach.IsEmpty() &&
           !toPixels_.IsFlat() && std::isfinite(bounds.Size().Length()) && bounds.Overlaps(clip_);
}

bool ItemPainter::IsUpright() const {
    return std::abs(toPixels_.x.y) + std::abs(toPixels_.y.x) < 1e-5f;
}

bool ItemPainter::Fills(Vec2 screen) const {
    if (!IsSolid() || !IsUpright()) return false;
    const Rect painted = toPixels_.Bounds(item_.rect).Intersection(clip_).Grown(0.01f);
    return !painted.IsEmpty() && painted.Contains({0, 0}) && painted.Contains(screen);
}

int ItemPainter::PictureLevel() const {
    const Vec2 texels = item_.picture->size * item_.region.Size(), pixels = item_.rect.Size() * scale_;
    const float shrink = std::min(std::abs(texels.x / pixels.x), std::abs(texels.y / pixels.y));
    // A slight enlargement looks better than shrinking by nearly two.
    return static_cast<int>(std::log2(std::clamp(shrink * 1.1f, 1.f, 32.f)));
}

void ItemPainter::PaintBox(Atlas& atlas) {
    const Rect& box = item_.rect;
    const float half = std::min(box.Size().x, box.Size().y) / 2;
    const float softness = std::clamp(item_.softness, 0.f, half),
                stroke = std::clamp(item_.stroke, 0.f, half);
    const float radius = std::clamp(item_.radius, softness, half);  // a sharper shadow would show a crease
    const float resolution =
        CornerResolution(std::max(radius, stroke), softness, std::max(scale_.x, scale_.y));
    const auto quarters = [&](float units) {
        return static_cast<int>(std::ceil(units * resolution * 4 - 0.01f));
    };
    const Atlas::Tile& tile = atlas.Corner({quarters(radius), quarters(stroke), quarters(softness)});
    if (tile.area.IsEmpty()) return;

    const float outer = tile.area.min.x / resolution, inner = tile.area.max.x / resolution;
    const Slices x = Slice(box.min.x, box.max.x, outer, inner, tile.uv.min.x, tile.uv.max.x);
    const Slices y = Slice(box.min.y, box.max.y, outer, inner, tile.uv.min.y, tile.uv.max.y);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const Rect area{{x.at[i], y.at[j]}, {x.at[i + 1], y.at[j + 1]}};
            const Rect uv{{x.uv[i], y.uv[j]}, {x.uv[i + 1], y.uv[j + 1]}};
            if (i == 1 && j == 1 && inner < half) {
                AddBoxMiddle(area, uv, {atlas.Texture()});
            } else {
                AddQuad(area, uv, {atlas.Texture()});
            }
        }
    }
}

void ItemPainter::AddBoxMiddle(const Rect& area, const Rect& uv, Paint paint) {
    if (item_.stroke > 0) return;
    const Vec2 pixels = area.Size() * scale_;
    AddQuad(area, uv, pixels.x * pixels.y > largeArea ? Paint{nullptr, IsSolid()} : paint);
}

void ItemPainter::PaintGlyph(Atlas& atlas) {
    const float size = item_.rect.Size().y;
    const Vec2 pen = item_.rect.min;
    const GlyphShape shape = GlyphShape::For(item_.glyph, size * std::max(scale_.x, scale_.y));
    const Atlas::Tile& tile = atlas.Glyph(shape);
    if (IsUpright()) {  // a baseline between two rows of pixels would blur
        const float baseline = toPixels_.Apply(pen).y;
        toPixels_.origin.y += std::round(baseline) - baseline;
    }
    const Vec2 texel{size / shape.Resolution().x, size / shape.Resolution().y};
    AddQuad({pen + tile.area.min * texel, pen + tile.area.max * texel}, tile.uv, {atlas.Texture()});
}

void ItemPainter::PaintPicture(Paint paint) {
    const Rect& region = item_.region;
    paint.opaque &= IsSolid();
    AddQuad(item_.rect, {{region.min.x, 1 - region.min.y}, {region.max.x, 1 - region.max.y}}, paint);
}

Color ItemPainter::ColorAt(float y) const {
    const auto premultiplied = [](Color color) { return color.WithAlpha(1) * std::clamp(color.a, 0.f, 1.f); };
    const float height = std::clamp((y - item_.rect.min.y) / item_.rect.Size().y, 0.f, 1.f);
    return Lerp(premultiplied(item_.bottom), premultiplied(item_.top), height);
}

void ItemPainter::AddQuad(const Rect& area, const Rect& uv, Paint paint) {
    if (area.IsEmpty()) return;
    const Color bottom = ColorAt(area.min.y), top = ColorAt(area.max.y);
    Polygon quad{{{{toPixels_.Apply(area.min), uv.min, bottom},
                   {toPixels_.Apply({area.max.x, area.min.y}), {uv.max.x, uv.min.y}, bottom},
                   {toPixels_.Apply(area.max), uv.max, top},
                   {toPixels_.Apply({area.min.x, area.max.y}), {uv.min.x, uv.max.y}, top}}},
                 4};
    const Rect bounds = toPixels_.Bounds(area);
    if (bounds.Intersection(clip_) != bounds) quad = quad.Cut(clip_);
    item_.sweep < 1 ? AddSwept(quad, paint) : AddLit(quad, paint);
}

void ItemPainter::AddSwept(const Polygon& polygon, Paint paint) {
    const auto before = [&](float turn) {
        const Vec2 ray = toPixels_.ApplyToVector(UnitVector(90 - 360 * turn));
        const float length = std::copysign(ray.Length(), toPixels_.Determinant());
        return HalfPlane{toPixels_.Apply(item_.rect.Center()), Vec2{-ray.y, ray.x} / length};
    };
    const HalfPlane firstHalf = before(0.5f), edge = before(item_.sweep).Moved(-0.5f);
    const bool pastHalf = item_.sweep > 0.5f;
    if (pastHalf) AddLit(polygon.Cut(firstHalf), paint);
    const Polygon lastHalf = polygon.Cut(pastHalf ? firstHalf.Opposite() : firstHalf);
    AddLit(lastHalf.Cut(edge.Moved(1)), paint);
    AddLit(lastHalf.Ramp(edge, 1), paint);
}

void ItemPainter::AddLit(const Polygon& polygon, Paint paint) {
    mesh_.Add(polygon, paint);
    if (item_.shine <= 0 || item_.shine >= 1) return;
    // Premultiplied colour without alpha adds light, and only where the texture has ink.
    Polygon light = polygon;
    for (Vertex& vertex : std::span(light.vertices).first(light.count))
        vertex.color = Color::Grey(vertex.color.a * shineStrength).WithAlpha(0);

    const Rect bounds = toPixels_.Bounds(item_.rect);
    const Vec2 across = UnitVector(-20);
    const float length = bounds.Size().x * across.x - bounds.Size().y * across.y, width = length * 0.16f;
    const HalfPlane middle =
        HalfPlane{bounds.Center(), across}.Moved((item_.shine - 0.5f) * (length + 2 * width));
    mesh_.Add(light.Ramp(middle.Moved(-width), width), {paint.texture});
    mesh_.Add(light.Ramp(middle.Opposite().Moved(-width), width), {paint.texture});
}

}  // namespace dizava::sdl
