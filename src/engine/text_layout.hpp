#pragma once

#include "base/geometry.hpp"
#include "engine/markup.hpp"

namespace dizava {

class Font;

/// What happens to text that is too large for its rectangle.
enum class Overflow {
    /// It gets smaller, down to `minSize`; what still does not fit is cut off with an ellipsis.
    Shrink,
    /// It spills over.
    Visible,
    /// The node's height follows the text.
    Grow,
};

struct TextFormat {
    float size = 44;
    float minSize = 26;
    /// The point of the rectangle that the text keeps to, such as anchor::left.
    Vec2 align{0.5f, 0.5f};
    bool wrap = false;
    Overflow overflow = Overflow::Shrink;
    /// Both as fractions of the size.
    float lineHeight = 1.28f;
    float letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter {
    StyledCharacter style;
    /// On the baseline, from the bottom left corner of the rectangle.
    Vec2 pen;
    float size = 0;
    float advance = 0;
};

struct TextLayout {
    /// One for each character of the text, in order, unless the text was cut off.
    std::vector<PlacedCharacter> characters;
    std::vector<std::string> links;
    Vec2 size;
    int lineCount = 0;
};

/// An inline picture is a square of this many times the font size.
inline constexpr float inlineSpriteScale = 1.15f;

/// A side of `area` that is 0 sets no limit.
TextLayout LayOutText(const Font& font, std::string_view markup, const TextFormat& format, Vec2 area);

}  // namespace dizava
