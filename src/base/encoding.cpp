/*
 * Converts bytes to and from text forms, and computes MD5 through OpenSSL. The Base64Url pair only
 * translates alphabet and padding and leaves the coding to the standard pair. Decoders of Base64
 * answer bad input with nullopt, while UrlUnescape keeps what it cannot decode.
 */
#include "base/encoding.hpp"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace dizava {
namespace {

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Four bytes need (4 + 2) / 3 * 4 = 8 characters. The one extra is for the NUL that
    // EVP_EncodeBlock writes, and the resize drops it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.empty()) return std::string();
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // "=" may stand only at the end: in "a=b=" the padding is 1, but the first "=" is at 1, before
    // 4 - 1 = 3.
    if (text.size() % 4 != 0 || text.find('=') < text.size() - padding) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes, so success is always three bytes for four
    // characters. The resize below then cuts them off.
    if (size != static_cast<int>(bytes.size())) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToBase64Url(std::string_view bytes) {
    std::string text = ToBase64(bytes);
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::optional<std::string> FromBase64Url(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // Six characters grow to 8 with "==". Five would get "===", which FromBase64 refuses.
    standard.resize((standard.size() + 3) / 4 * 4, '=');
    return FromBase64(standard);
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    // Unsigned, so that bytes from 0x80 up do not turn negative.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string Md5(std::string_view bytes) {
    std::string digest(16, '\0');
    EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), nullptr, EVP_md5(), nullptr);
    return digest;
}

std::string UrlEscape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // The range check comes first, so no locale can make a byte of a UTF-8 sequence count as a
        // letter.
        const bool plain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

std::string UrlUnescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        // Both digits must be there and be used up: "%41" becomes "A", while "%4G" and a final
        // "%4" stay as they are.
        const bool escape = text[i] == '%' && i + 2 < text.size() &&
                            std::from_chars(&text[i + 1], &text[i + 2] + 1, byte, 16).ptr == &text[i + 2] + 1;
        plain += escape ? static_cast<char>(byte) : text[i];
        if (escape) i += 2;
    }
    return plain;
}

}  // namespace dizava
