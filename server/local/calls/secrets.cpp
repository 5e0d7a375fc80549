/*
 * Makes ids, random letters and keys from OpenSSL's random bytes, and issues and checks signed
 * tokens. A token is header, claims and signature joined by dots, and checking it means computing
 * the signature again. Failures of OpenSSL are thrown, while a bad token or UUID gives an empty
 * optional.
 */
#include "local/calls/secrets.hpp"

#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <nlohmann/json.hpp>

#include "base/encoding.hpp"
#include "base/files.hpp"
#include "base/json_fields.hpp"
#include "base/text.hpp"

namespace dizava::server {
namespace {

constexpr size_t dashPositions[] = {8, 13, 18, 23};

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("no random numbers are available");
    return bytes;
}

}  // namespace

std::string NewUuid() {
    std::string bytes = RandomBytes(16);
    // Sets the version and variant bits of a version 4 UUID: a byte 6 of 0xff becomes 0x4f, and a
    // byte 8 of 0xff becomes 0xbf.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
    std::string uuid = ToHex(bytes);
    // The positions count the dashes already inserted, so they must stay in ascending order.
    for (const size_t position : dashPositions) uuid.insert(position, "-");
    return uuid;
}

std::optional<std::string> ParseUuid(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    std::string uuid;
    for (const unsigned char c : text) {
        // One character is added per pass, so the size so far is the index of the current one.
        const bool dashIsDue = std::ranges::count(dashPositions, uuid.size()) > 0;
        if (dashIsDue ? c != '-' : !std::isxdigit(c)) return std::nullopt;
        uuid += static_cast<char>(std::tolower(c));
    }
    return uuid;
}

std::string RandomLetters(size_t count) {
    std::string letters = RandomBytes(count);
    // The lowest bit picks the case and the other seven the letter: 5 is odd and 5 / 2 is 2, which
    // gives 'c'.
    for (char& c : letters)
        c = static_cast<char>((c & 1 ? 'a' : 'A') + static_cast<unsigned char>(c) / 2 % 26);
    return letters;
}

std::string KeptKey(const std::filesystem::path& file) {
    std::string key = Trim(ReadFile(file).value_or(""));
    // A file with nothing but white space counts as having no key and is overwritten.
    if (!key.empty()) return key;
    key = ToHex(RandomBytes(32));
    WriteFileAtomically(file, key + "\n", FileAccess::OwnerOnly);
    return key;
}

bool SameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string TokenSigner::Issue(const Player& player, int64_t now) const {
    const nlohmann::json claims{{"uid", player.id}, {"usn", player.username}, {"exp", now + lifeSeconds_}};
    const std::string signedPart =
        ToBase64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + ToBase64Url(DumpJson(claims));
    return signedPart + "." + Signature(signedPart);
}

std::optional<Player> TokenSigner::Verify(std::string_view token, int64_t now) const {
    const auto pieces = Split(token, '.');
    // The signature is compared before any claim is parsed. The header is not consulted, so a
    // token cannot choose its algorithm.
    if (pieces.size() != 3 || !SameSecret(pieces[2], Signature(pieces[0] + "." + pieces[1])))
        return std::nullopt;
    const nlohmann::json claims = ParseJson(FromBase64Url(pieces[1]).value_or(""));
    // The expiry second itself is too late: issued at 1000 for 60 seconds, a token works until
    // 1059.
    if (now >= IntegerAt(claims, "exp")) return std::nullopt;
    return Player{TextAt(claims, "uid"), TextAt(claims, "usn")};
}

std::string TokenSigner::Signature(std::string_view signedPart) const {
    std::string digest(32, '\0');
    if (!HMAC(EVP_sha256(), secret_.data(), static_cast<int>(secret_.size()),
              reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size(),
              reinterpret_cast<unsigned char*>(digest.data()), nullptr))
        throw std::runtime_error("a token cannot be signed");
    return ToBase64Url(digest);
}

}  // namespace dizava::server
