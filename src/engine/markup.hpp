#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.hpp"

/// Rich text: <b>, <i>, <color=#RRGGBB>, <size=40> or <size=80%> and <link="id">, each with its closing tag;
/// <br>; and the inline pictures <sprite=5> or <sprite index=5>. Anything else is shown as it is written.
namespace dizava {

struct StyledCharacter {
    char32_t character = 0;
    /// From 0, the inline picture that stands here instead of a character.
    int sprite = -1;
    bool bold = false, italic = false;
    /// Times the text's own size.
    float scale = 1;
    std::optional<Color> color;
    /// From 0, an index into the links.
    int link = -1;
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;
};

StyledText ParseMarkup(std::string_view markup, float baseSize);

/// Markup that shows `text` exactly. Whatever a player or a server wrote goes through this.
std::string EscapeMarkup(std::string_view text);

/// Text that is markup. The code's own literals are markup as they stand, and a string that the code made
/// itself becomes markup only by being named so; plain text, such as what a player or a server wrote,
/// becomes markup by `Escape`, so that it cannot add tags of its own.
class Markup {
public:
    Markup() = default;
    template <size_t N>
    Markup(const char (&literal)[N]) : markup_(literal) {}  // NOLINT(google-explicit-constructor)
    /// For markup that the code wrote, such as a format of its own with numbers in it.
    explicit Markup(std::string markup) : markup_(std::move(markup)) {}
    /// Markup that shows `plain` exactly.
    static Markup Escape(std::string_view plain) { return Markup(EscapeMarkup(plain)); }

    const std::string& str() const { return markup_; }
    operator const std::string&() const { return markup_; }  // NOLINT(google-explicit-constructor)
    bool empty() const { return markup_.empty(); }

    Markup& operator+=(const Markup& more) {
        markup_ += more.markup_;
        return *this;
    }
    friend Markup operator+(Markup first, const Markup& second) { return first += second; }
    friend bool operator==(const Markup&, const Markup&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Markup& markup) { return out << markup.markup_; }

private:
    std::string markup_;
};

/// The characters that `markup` shows.
std::string StripMarkup(std::string_view markup);

}  // namespace dizava
