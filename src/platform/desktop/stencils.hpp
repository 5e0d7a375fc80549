#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "base/geometry.hpp"
#include "platform/desktop/sdl.hpp"

namespace dizava::sdl {

/// How much of each texel a shape covers, in rows from the bottom.
struct Stencil {
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
    /// Where the bottom left corner lies from the shape's origin, in texels.
    Vec2 offset;
};

/// The bottom left corner of a box, whose tip is the origin. Lengths are in quarters of a texel.
struct CornerShape {
    int radius = 0, stroke = 0, softness = 0;

    auto operator<=>(const CornerShape&) const = default;
};

/// A character whose origin is the pen on the baseline. The font size is in halves of a texel.
struct GlyphShape {
    char32_t character = 0;
    int size = 0;

    /// The shape that serves a font size in pixels. Sizes are bucketed, since text often grows and shrinks.
    static GlyphShape For(char32_t character, float pixels);
    /// Texels to the font size. Small text has twice as many across, to stay sharp between two pixels.
    Vec2 Resolution() const;
    auto operator<=>(const GlyphShape&) const = default;
};

/// The next size up on a ladder with so many steps to each doubling.
float BucketedSize(float pixels, float steps);

/// Reaches far enough in for its last row and column to be stretched along the box's sides.
Stencil DrawCorner(CornerShape shape);
Stencil DrawGlyph(TTF_Font& font, GlyphShape shape);

}  // namespace dizava::sdl
