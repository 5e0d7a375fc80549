/*
 * Reads colours from text and changes their brightness. Parse tries the exact lower-case names
 * first, then hexadecimal digits, whose count decides the layout.
 */
#include "base/color.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

namespace dizava {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, uint32_t> named[] = {
        {"white", 0xFFFFFF}, {"black", 0x000000}, {"red", 0xFF0000},    {"green", 0x008000},
        {"blue", 0x0000FF},  {"grey", 0x808080},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}};
    for (const auto& [name, rgb] : named) {
        if (name == text) return Hex(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Every character must be a digit, so "#12x" is refused.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    switch (text.size()) {
        // One digit spans 0 to 15, so "#F80" gives 1, 8/15 and 0.
        case 3: return Color{(value >> 8) / 15.f, (value >> 4 & 15) / 15.f, (value & 15) / 15.f};
        case 6: return Hex(value);
        case 8: return Hex(value >> 8, (value & 255) / 255.f);
        default: return std::nullopt;
    }
}

float Color::Value() const {
    return std::max({r, g, b});
}

Color Color::WithValue(float value) const {
    // Black has no channel to scale up, and dividing by its value would be dividing by zero.
    return Value() > 0 ? Shaded(value / Value()) : Grey(value).WithAlpha(a);
}

}  // namespace dizava
