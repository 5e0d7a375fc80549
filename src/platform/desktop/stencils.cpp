/*
 * Computes coverage masks on the CPU: box corners from a distance to the edge, glyphs from what
 * SDL_ttf renders. Both come out bottom row first with a clear texel on their outer side, and
 * their offset places that margin outside the shape. Shapes hold whole numbers, so close sizes
 * give equal shapes.
 */
#include "platform/desktop/stencils.hpp"

namespace dizava::sdl {
namespace {

constexpr float smallText = 32, largestText = 256;

float Saturated(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// How far a point lies inside a corner; negative outside.
float Depth(Vec2 point, float radius) {
    // Past the corner square the nearer straight edge counts, inside it the arc around (radius,
    // radius). With radius 4, (0.5, 0.5) gives about -0.95 and (0.5, 10) gives 0.5.
    if (point.x >= radius || point.y >= radius) return std::min(point.x, point.y);
    return radius - (point - Vec2{radius, radius}).Length();
}

float Coverage(float depth, float stroke, float softness) {
    // A softness of up to one texel counts as a hard edge, which gets half coverage at depth 0. A
    // stroke takes away what lies deeper than its width: with stroke 2, depth 1 keeps 1 and depth
    // 3 keeps 0.
    const float fade = softness > 1 ? Saturated(depth / softness) : 0;
    const float outer = softness > 1 ? fade * fade * (3 - 2 * fade) : Saturated(depth + 0.5f);
    return stroke > 0 ? Saturated(outer - Saturated(depth - stroke + 0.5f)) : outer;
}

// Shaded text has one byte per pixel, from 0 for background to 255 for full ink. Rows are `pitch`
// bytes apart, which can be more than the width.
uint8_t CoverageAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const uint8_t*>(surface.pixels)[y * surface.pitch + x];
}

// Without ink the width comes out as 0 - surface.w, and Trimmed takes a width of 0 or less as
// blank.
SDL_Rect InkBounds(const SDL_Surface& surface) {
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (!CoverageAt(surface, x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return {left, top, right - left, bottom - top};
}

/// The ink of a rendered line, with a clear texel around it. `pen` counts from the top left corner.
Stencil Trimmed(const SDL_Surface& surface, SDL_Point pen) {
    const SDL_Rect ink = InkBounds(surface);
    if (ink.w <= 0) return {};
    Stencil stencil{ink.w + 2, ink.h + 2};
    // The surface counts rows downwards, the stencil upwards. With the pen at (0, 20) and ink at
    // (2, 5) sized 8 by 15, the offset is (1, -1): the ink stands on the baseline, above the clear
    // row.
    stencil.offset = {static_cast<float>(ink.x - pen.x - 1), static_cast<float>(pen.y - ink.y - ink.h - 1)};
    stencil.coverage.resize(stencil.width * stencil.height);
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x)
            stencil.coverage[(ink.h - y) * stencil.width + x + 1] = CoverageAt(surface, ink.x + x, ink.y + y);
    }
    return stencil;
}

}  // namespace

// `pixels` must be above 0. With 4 steps, 100 becomes 2^(27/4), about 107.6.
float BucketedSize(float pixels, float steps) {
    return std::exp2(std::ceil(std::log2(pixels) * steps) / steps);
}

GlyphShape GlyphShape::For(char32_t character, float pixels) {
    // Large text is drawn larger still, which keeps it sharp however far it is from its bucket.
    const float size =
        pixels <= smallText ? std::max(pixels, 4.f) : std::min(BucketedSize(pixels * 1.6f, 4), largestText);
    // 20 pixels give size 40; 50 pixels become 80, then the bucket 90.5, so size 181.
    return {character, static_cast<int>(std::lround(size * 2))};
}

Vec2 GlyphShape::Resolution() const {
    const float texels = size / 2.f;
    return {texels <= smallText ? 2 * texels : texels, texels};
}

Stencil DrawCorner(CornerShape shape) {
    const float radius = shape.radius / 4.f, stroke = shape.stroke / 4.f, softness = shape.softness / 4.f;
    // The last sample lies at least 1.5 texels past the longest length, where coverage no longer
    // changes along the sides. A radius of 32 quarters gives side 11, with its last sample at 9.5.
    const int side = static_cast<int>(std::ceil(std::max({radius, stroke, softness}))) + 3;
    Stencil stencil{.width = side, .height = side, .offset = {-1, -1}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float coverage = Coverage(Depth({x - 0.5f, y - 0.5f}, radius), stroke, softness);
            stencil.coverage.push_back(static_cast<uint8_t>(std::lrint(coverage * 255)));
        }
    }
    return stencil;
}

Stencil DrawGlyph(TTF_Font& font, GlyphShape shape) {
    // At 72 points, dots per inch are texels to the font size; at 36, halves of them.
    const Vec2 dots = shape.Resolution() * 2;
    // The font keeps this size after the call.
    TTF_SetFontSizeDPI(&font, 36, static_cast<unsigned>(dots.x), static_cast<unsigned>(dots.y));
    int left = 0, top = 0;
    TTF_GlyphMetrics32(&font, shape.character, &left, nullptr, nullptr, &top, nullptr);
    const Owned<SDL_Surface> line(
        TTF_RenderGlyph32_Shaded(&font, shape.character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!line) return {};
    // A glyph that starts left of the pen is drawn shifted right, so a left of -3 puts the pen at
    // 3.
    return Trimmed(*line, {std::max(-left, 0), std::max(top, TTF_FontAscent(&font))});
}

}  // namespace dizava::sdl
