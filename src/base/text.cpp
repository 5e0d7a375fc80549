/*
 * Counts and slices text by decoding it to code points and encoding the result again, and leaves
 * Turkish case and sorting to ICU. Splitting, trimming, replacing and parsing work on the bytes
 * directly. Apart from the locale and the collator, each built once on first use, nothing is kept
 * between calls.
 */
#include "base/text.hpp"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>

namespace dizava {
namespace {

// Turkish pairs "i" with "İ" and "ı" with "I", which other locales do not, so case changes name
// the locale instead of using the system's.
const icu::Locale& Turkish() {
    static const icu::Locale locale("tr", "TR");
    return locale;
}

icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

}  // namespace

std::u32string ToCodePoints(std::string_view text) {
    std::u32string result;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = static_cast<int32_t>(text.size());
    for (int32_t at = 0; at < size;) {
        UChar32 codePoint = 0;
        // Moves `at` past one character or past the bad bytes, so the loop ends on malformed input
        // too.
        U8_NEXT_OR_FFFD(bytes, at, size, codePoint);  // NOLINT(bugprone-inc-dec-in-conditions)
        result.push_back(codePoint);
    }
    return result;
}

std::string ToUtf8(char32_t codePoint) {
    // These values have no UTF-8 form, and the append below does not check for them.
    if (codePoint > 0x10FFFF || U_IS_SURROGATE(codePoint)) codePoint = 0xFFFD;
    std::array<char, U8_MAX_LENGTH> bytes{};
    size_t size = 0;
    U8_APPEND_UNSAFE(bytes, size, codePoint);
    return {bytes.data(), size};
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string result;
    for (const char32_t codePoint : codePoints) result += ToUtf8(codePoint);
    return result;
}

int Length(std::string_view text) {
    // Counts code points, so a letter followed by a separate combining accent counts as two.
    return static_cast<int>(ToCodePoints(text).size());
}

std::vector<std::string> Letters(std::string_view text) {
    std::vector<std::string> letters;
    for (const char32_t codePoint : ToCodePoints(text)) letters.push_back(ToUtf8(codePoint));
    return letters;
}

std::string Substring(std::string_view text, int start, int count) {
    const std::u32string codePoints = ToCodePoints(text);
    // A start past the end would make substr throw; clamped, it gives an empty text.
    start = std::clamp(start, 0, static_cast<int>(codePoints.size()));
    return ToUtf8(std::u32string_view(codePoints).substr(start, std::max(count, 0)));
}

std::string ToUpper(std::string_view text) {
    return FromIcu(ToIcu(text).toUpper(Turkish()));
}

std::string ToLower(std::string_view text) {
    return FromIcu(ToIcu(text).toLower(Turkish()));
}

std::string ToTitleCase(std::string_view text) {
    return FromIcu(ToIcu(text).toTitle(nullptr, Turkish()));
}

bool AlphabeticallyBefore(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    // Byte order would put "ç" after "z"; the collator puts it between "c" and "d".
    static const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(Turkish(), status));
    return collator->compareUTF8(a, b, status) == UCOL_LESS;
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    // The `<=` lets a separator at the end yield a last empty piece: "a," gives "a" and "". An
    // empty text gives one empty piece, or none with Drop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || empty == EmptyPieces::Keep) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not texts, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

std::string Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string WithoutHiddenCharacters(std::string_view text) {
    std::u32string shown = ToCodePoints(text);
    std::erase_if(shown, [](char32_t codePoint) {
        // Tabs and line feeds count as control characters; zero-width joiners and direction marks
        // count as format characters.
        const auto kind = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(codePoint)));
        return kind == U_CONTROL_CHAR || kind == U_FORMAT_CHAR || kind == U_LINE_SEPARATOR ||
               kind == U_PARAGRAPH_SEPARATOR;
    });
    return ToUtf8(shown);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. The view moves past each match, so inserted text
    // is not searched again: "a" to "aa" turns "aba" into "aabaa".
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    std::string digits = Trim(text);
    // from_chars takes a minus but no plus. "+-5" keeps its plus here and is therefore refused.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Refuses a number too large for an int, an empty text, and trailing characters as in "12a".
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::string FormatN0(double value) {
    const long long rounded = std::llround(value);
    std::string text = std::to_string(rounded);
    const int firstDigit = rounded < 0 ? 1 : 0;
    // Works from the right, so that earlier positions stay valid: 1234567 gets a dot at 4, then at
    // 1. For -123456 the loop stops at 1, which keeps a dot from following the minus.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ".");
    return text;
}

std::string FormatP0(double ratio) {
    const long long percent = std::llround(ratio * 100);
    // The sign is taken after rounding, so -0.004 gives "%0" and -0.42 gives "-%42".
    return (percent < 0 ? "-%" : "%") + FormatN0(std::abs(static_cast<double>(percent)));
}

std::string MonthName(int month) {
    static constexpr std::array names{"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                      "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
    // A month outside 1 to 12 throws std::out_of_range.
    return names.at(month - 1);
}

}  // namespace dizava
