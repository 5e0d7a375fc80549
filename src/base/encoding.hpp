#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dizava {

/// Standard alphabet, padded, without line breaks.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
/// The alphabet for addresses and tokens, without padding.
std::string ToBase64Url(std::string_view bytes);
std::optional<std::string> FromBase64Url(std::string_view text);

std::string ToHex(std::string_view bytes);
/// The 16 bytes of the digest.
std::string Md5(std::string_view bytes);

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);
/// A "%" that no two hexadecimal digits follow stands for itself.
std::string UrlUnescape(std::string_view text);

}  // namespace dizava
