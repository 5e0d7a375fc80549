#pragma once

namespace dizava {

/// The measures of the game's one typeface, as fractions of the font size.
class Font {
public:
    virtual ~Font() = default;

    virtual bool HasGlyph(char32_t character) const = 0;
    /// How far the pen moves after `character` when `next` follows; `next` is 0 at the end of a run.
    virtual float Advance(char32_t character, char32_t next) const = 0;
    virtual float CapHeight() const = 0;
};

}  // namespace dizava
