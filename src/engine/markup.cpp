/*
 * Parses markup in one pass over code points: tags change the current style, and Emit stamps that
 * style on the character it appends. A tag that its handler refuses stays in the text as written.
 * EscapeMarkup and StripMarkup build on the same parser rules.
 */
#include "engine/markup.hpp"

#include <algorithm>

#include "base/text.hpp"

namespace dizava {
namespace {

// Counts both brackets, and bounds the search that a lone '<' sets off.
constexpr size_t longestTag = 256;

template <class T>
bool Pop(std::vector<T>& stack) {
    // The bottom entry stays, so back() is valid even after surplus closing tags.
    if (stack.size() > 1) stack.pop_back();
    return true;
}

class MarkupParser {
public:
    explicit MarkupParser(float baseSize) : baseSize_(baseSize) {}

    StyledText Parse(std::u32string_view source) && {
        for (size_t at = 0; at < source.size(); ++at) {
            if (source[at] == '<') {
                const size_t length = source.substr(at, longestTag).find('>');
                if (length != std::u32string_view::npos &&
                    ApplyTag(ToUtf8(source.substr(at + 1, length - 1)))) {
                    // Lands on the '>', which the loop's own step then passes.
                    at += length;
                    continue;
                }
            }
            // After a refused tag just the '<' is emitted and parsing resumes behind it, so a tag
            // that starts inside the refused text still counts.
            Emit(source[at]);
        }
        return std::move(result_);
    }

private:
    bool Emit(char32_t character, int sprite = -1) {
        result_.characters.push_back(
            {character, sprite, bold_ > 0, italic_ > 0, scales_.back(), colors_.back(), link_});
        return true;
    }

    bool ApplyTag(const std::string& tag) {
        if (const size_t equals = tag.find('='); equals != std::string::npos) {
            return ApplyValue(tag.substr(0, equals), ReplaceAll(tag.substr(equals + 1), "\"", ""));
        }
        if (tag == "br") return Emit('\n');
        if (tag == "lt") return Emit('<');
        if (tag == "/color") return Pop(colors_);
        if (tag == "/size") return Pop(scales_);
        // Bold and italic are counts, so nested tags need as many closings; they stop at 0, so a
        // stray closing tag does not cancel a later opening.
        if (tag == "b")
            ++bold_;
        else if (tag == "i")
            ++italic_;
        else if (tag == "/b")
            bold_ = std::max(bold_ - 1, 0);
        else if (tag == "/i")
            italic_ = std::max(italic_ - 1, 0);
        else if (tag == "/link")
            link_ = -1;
        else
            return false;
        return true;
    }

    bool ApplyValue(const std::string& name, const std::string& value) {
        if (name == "color") {
            const std::optional<Color> color = Color::Parse(value);
            if (color) colors_.push_back(color);
            return color.has_value();
        }
        if (name == "link") {
            link_ = static_cast<int>(result_.links.size());
            result_.links.push_back(value);
            return true;
        }
        const std::optional<int> number = ParseInt(ReplaceAll(value, "%", ""));
        if (!number || *number < 0) return false;
        if (name == "sprite" || name == "sprite index") return Emit(0, *number);
        if (name != "size") return false;
        // Relative to the base size, not to an enclosing size tag: at base 20, "40" gives 2 and
        // "80%" gives 0.8.
        scales_.push_back(std::clamp(*number / (value.ends_with('%') ? 100 : baseSize_), 0.1f, 8.f));
        return true;
    }

    float baseSize_;
    StyledText result_;
    int bold_ = 0, italic_ = 0, link_ = -1;
    std::vector<float> scales_{1.f};
    std::vector<std::optional<Color>> colors_{std::nullopt};
};

}  // namespace

StyledText ParseMarkup(std::string_view markup, float baseSize) {
    return MarkupParser(std::max(baseSize, 1.f)).Parse(ToCodePoints(markup));
}

std::string EscapeMarkup(std::string_view text) {
    // Replacing '<' is enough, since nothing else opens a tag, and the parser does not read the
    // '<' it emits for lt again.
    return ReplaceAll(text, "<", "<lt>");
}

std::string StripMarkup(std::string_view markup) {
    std::string text;
    for (const StyledCharacter& styled : ParseMarkup(markup, 1).characters) {
        // Pictures carry character 0, which would put a null into the text.
        if (styled.sprite < 0) text += ToUtf8(styled.character);
    }
    return text;
}

}  // namespace dizava
