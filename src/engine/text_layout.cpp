/*
 * Turns markup into characters with pen positions. The parsed text is measured at a trial size,
 * broken into lines and summed up as a block; when shrinking is asked for, this is repeated at
 * smaller sizes and, at the smallest, with the end cut off. Only the block that is kept gets its
 * pens, line by line from the top. Lines refer to characters by index, so the two lists of a block
 * belong together.
 */
#include "engine/text_layout.hpp"

#include <limits>
#include <span>

#include "platform/font.hpp"

namespace dizava {
namespace {

constexpr float unlimited = std::numeric_limits<float>::max();
constexpr char32_t ellipsis = U'…';

using Characters = std::vector<PlacedCharacter>;

struct Line {
    size_t begin = 0, end = 0;
    /// Without trailing blanks.
    float width = 0;
    /// The largest font size in it.
    float size = 0;
};

/// Control characters, joiners and variation selectors.
bool TakesNoRoom(char32_t c) {
    // A line feed falls in the first range, so it has no advance yet stays in the list, where
    // LineEnd looks for it.
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0xFE00 && c <= 0xFE0F);
}

Characters Measure(const Font& font, std::span<const StyledCharacter> text, const TextFormat& format,
                   float size) {
    Characters characters;
    characters.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        PlacedCharacter placed{.style = text[i], .size = size * text[i].scale};
        char32_t& c = placed.style.character;
        if (placed.style.sprite >= 0) {
            placed.advance = placed.size * inlineSpriteScale;
        } else if (!TakesNoRoom(c)) {
            if (!font.HasGlyph(c)) c = U'•';
            const char32_t next = i + 1 < text.size() ? text[i + 1].character : 0;
            placed.advance = placed.size * (font.Advance(c, next) + format.letterSpacing);
        }
        characters.push_back(placed);
    }
    return characters;
}

/// Where the line that starts at `begin` ends: after a line feed, after the last blank that fits, or inside a
/// word that is wider than the line.
size_t LineEnd(const Characters& characters, size_t begin, float maxWidth) {
    float width = 0;
    size_t afterBlank = 0;
    for (size_t i = begin; i < characters.size(); ++i) {
        const char32_t c = characters[i].style.character;
        if (c == '\n') return i + 1;
        width += characters[i].advance;
        // A blank is not tested against the width, as BreakLines leaves trailing blanks out. With
        // advances of 20 and a limit of 50, "ab cd" runs over at the c and the line ends at index
        // 3, after the blank. `i > begin` gives even the narrowest line one character; without it
        // BreakLines would never move on.
        if (c == ' ')
            afterBlank = i + 1;
        else if (width > maxWidth && i > begin)
            return afterBlank > 0 ? afterBlank : i;
    }
    return characters.size();
}

std::vector<Line> BreakLines(const Characters& characters, float maxWidth) {
    std::vector<Line> lines;
    for (size_t begin = 0; begin < characters.size(); begin = lines.back().end) {
        Line line{begin, LineEnd(characters, begin, maxWidth)};
        float pen = 0;
        for (size_t i = begin; i < line.end; ++i) {
            pen += characters[i].advance;
            if (characters[i].style.character != ' ' && characters[i].advance > 0) line.width = pen;
            // Blanks and line feeds count here, so an empty line keeps its height.
            line.size = std::max(line.size, characters[i].size);
        }
        lines.push_back(line);
    }
    return lines;
}

struct Block {
    Characters characters;
    std::vector<Line> lines;
    Vec2 size;

    bool FitsIn(Vec2 limit) const {
        // A single line is judged by its width alone, so a low rectangle does not shrink it.
        return size.x <= limit.x + 0.5f && (lines.size() <= 1 || size.y <= limit.y + 0.5f);
    }
};

Block Flow(const Font& font, std::span<const StyledCharacter> text, const TextFormat& format, float size,
           Vec2 limit) {
    Block block{Measure(font, text, format, size)};
    block.lines = BreakLines(block.characters, format.wrap ? limit.x : unlimited);
    for (const Line& line : block.lines) {
        block.size = {std::max(block.size.x, line.width), block.size.y + line.size * format.lineHeight};
    }
    return block;
}

/// The longest beginning of the text that fits with an ellipsis after it.
Block Truncate(const Font& font, std::span<const StyledCharacter> text, const TextFormat& format, float size,
               Vec2 limit) {
    const auto beginning = [&](size_t count) {
        std::vector<StyledCharacter> kept(text.begin(), text.begin() + static_cast<ptrdiff_t>(count));
        kept.push_back({.character = ellipsis});
        return Flow(font, kept, format, size, limit);
    };
    // The empty beginning is taken to fit untested, and the whole text is known not to, since Fit
    // comes here only after it failed. With 8 characters of which 5 fit, the tries are 4, 6 and 5.
    size_t fits = 0;
    for (size_t tooLong = text.size(); tooLong - fits > 1;) {
        const size_t middle = (fits + tooLong) / 2;
        (beginning(middle).FitsIn(limit) ? fits : tooLong) = middle;
    }
    return beginning(fits);
}

Block Fit(const Font& font, std::span<const StyledCharacter> text, const TextFormat& format, Vec2 limit) {
    for (float size = format.size;; size = std::max(size * 0.94f, format.minSize)) {
        Block block = Flow(font, text, format, size, limit);
        if (format.overflow != Overflow::Shrink || block.FitsIn(limit)) return block;
        // The default sizes go from 44 down to about 26.8 and then to exactly 26. The floor of 1
        // ends the loop when minSize is 0, where the size would otherwise go on shrinking.
        if (size <= std::max(format.minSize, 1.f)) return Truncate(font, text, format, size, limit);
    }
}

}  // namespace

TextLayout LayOutText(const Font& font, std::string_view markup, const TextFormat& format, Vec2 area) {
    StyledText text = ParseMarkup(markup, format.size);
    Block block = Fit(font, text.characters, format,
                      {area.x > 0 ? area.x : unlimited, area.y > 0 ? area.y : unlimited});

    // The upper edge of the block, measured up from the rectangle's bottom. An area 100 high with
    // a centred block of 60 gives 80, so the text covers 80 down to 20. With a height of 0 the
    // same block runs from 30 to -30, centred on the point.
    float top = block.size.y + (area.y - block.size.y) * format.align.y;
    for (const Line& line : block.lines) {
        const float height = line.size * format.lineHeight;
        // Capitals sit in the middle of the line, which is what looks centred on a button.
        Vec2 pen{(area.x - line.width) * format.align.x, top - (height + line.size * font.CapHeight()) / 2};
        for (size_t i = line.begin; i < line.end; ++i) {
            block.characters[i].pen = pen;
            pen.x += block.characters[i].advance;
        }
        top -= height;
    }
    return {std::move(block.characters), std::move(text.links), block.size,
            static_cast<int>(block.lines.size())};
}

}  // namespace dizava
