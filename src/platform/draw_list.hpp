#pragma once

#include <vector>

#include "base/color.hpp"
#include "base/transform.hpp"
#include "platform/pictures.hpp"

namespace dizava {

/// One thing to draw. Lengths are in the item's own units, which `transform` maps to the canvas; y is up.
struct DrawItem {
    enum class Kind : uint8_t { Box, Picture, Glyph };

    Kind kind = Kind::Box;
    Transform transform;
    /// Box and picture: the area covered. Glyph: `min` is the pen on the baseline, the height is the font
    /// size.
    Rect rect;
    /// On the canvas; nothing is drawn outside it.
    Rect clip;
    /// The colour, or the tint of a picture, at the top and bottom edges.
    Color top, bottom;

    /// Box: the corner radius, at most half the shorter side.
    float radius = 0;
    /// Box: above 0, only a line this wide along the inside of the edge.
    float stroke = 0;
    /// Box: above 0, the edge fades out over this distance inwards, as for a shadow.
    float softness = 0;
    /// Box and picture: the part drawn, as a turn clockwise from the top.
    float sweep = 1;
    /// Box and picture: between 0 and 1, how far a band of light has crossed it from left to right.
    float shine = 0;

    PicturePtr picture;
    /// Stretched over `picture`, whose alpha it multiplies.
    PicturePtr mask;
    /// The part of the picture shown, as fractions from its bottom left corner.
    Rect region{{0, 0}, {1, 1}};

    char32_t glyph = 0;

    bool operator==(const DrawItem&) const = default;
};

/// A frame, back to front, on a canvas whose origin is its bottom left corner.
struct DrawList {
    Vec2 canvasSize;
    std::vector<DrawItem> items;

    bool operator==(const DrawList&) const = default;
};

}  // namespace dizava
