#include "platform/desktop/sdl_font.hpp"

#include <algorithm>
#include <unordered_map>

#include "base/text.hpp"
#include "platform/desktop/typeface.hpp"

namespace dizava {
namespace {

/// SDL measures in whole pixels, so the font is opened large.
constexpr int em = 1000;

class SdlFont final : public Font {
public:
    bool HasGlyph(char32_t character) const override { return TTF_GlyphIsProvided32(font_.get(), character); }

    float Advance(char32_t character, char32_t next) const override {
        const auto [entry, isNew] = advances_.try_emplace(uint64_t{character} << 32 | next);
        if (isNew)
            entry->second = static_cast<float>(PlainAdvance(character) + Kerning(character, next)) / em;
        return entry->second;
    }

    float CapHeight() const override { return capHeight_; }

private:
    int PlainAdvance(char32_t character) const {
        int advance = 0;
        TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return advance;
    }

    /// SDL's own kerning call reads only the old kind of table; shaping the pair reads both.
    int Kerning(char32_t character, char32_t next) const {
        if (next == 0) return 0;
        const std::string pair = ToUtf8(character) + ToUtf8(next);
        return Reach(pair, character) - Reach(ToUtf8(next), next) - PlainAdvance(character);
    }

    /// From the pen's start to the right end of a text that begins with `first`.
    int Reach(const std::string& text, char32_t first) const {
        int width = 0, left = 0;
        TTF_SizeUTF8(font_.get(), text.c_str(), &width, nullptr);
        TTF_GlyphMetrics32(font_.get(), first, &left, nullptr, nullptr, nullptr, nullptr);
        return width + std::min(left, 0);
    }

    float HeightOf(char32_t character) const {
        int top = 0;
        TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, &top, nullptr);
        return static_cast<float>(top) / em;
    }

    sdl::Owned<TTF_Font> font_ = sdl::OpenTypeface(em);
    float capHeight_ = HeightOf('E');
    mutable std::unordered_map<uint64_t, float> advances_;
};

}  // namespace

std::unique_ptr<Font> OpenFont() {
    return std::make_unique<SdlFont>();
}

}  // namespace dizava
