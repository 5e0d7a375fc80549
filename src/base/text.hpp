#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8. Lengths and positions count characters; case follows Turkish rules.
namespace dizava {

/// Bytes that are not valid UTF-8 read as U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
std::string ToUtf8(char32_t codePoint);

int Length(std::string_view text);
/// Each character as a text of its own.
std::vector<std::string> Letters(std::string_view text);
/// At most `count` characters from `start`; a range outside the text is cut to it.
std::string Substring(std::string_view text, int start, int count);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToTitleCase(std::string_view text);
/// Whether `a` comes before `b` in the Turkish alphabet.
bool AlphabeticallyBefore(std::string_view a, std::string_view b);

enum class EmptyPieces { Keep, Drop };
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Trim(std::string_view text);
/// Without control and format characters and line and paragraph separators, which a name shown in a line of
/// its own must not hold; the server refuses them.
std::string WithoutHiddenCharacters(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A decimal integer with optional sign and blanks around it, or nothing.
std::optional<int> ParseInt(std::string_view text);

/// "1.234.567"; halves round away from zero.
std::string FormatN0(double value);
/// 0.42 as "%42".
std::string FormatP0(double ratio);
/// "Ocak" for 1 to "Aralık" for 12.
std::string MonthName(int month);

}  // namespace dizava
