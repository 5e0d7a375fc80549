#pragma once

#include <optional>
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

/// The characters that `markup` shows.
std::string StripMarkup(std::string_view markup);

}  // namespace dizava
