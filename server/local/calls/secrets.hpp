#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dizava::server {

std::string NewUuid();
/// In lower case, or nothing when `text` is no UUID.
std::optional<std::string> ParseUuid(std::string_view text);
std::string RandomLetters(size_t count);

/// The key in `file`, which is generated when there is none.
std::string KeptKey(const std::filesystem::path& file);
/// Takes as long wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

struct Player {
    std::string id, username;
};

/// Signs and checks HS256 tokens of one kind.
class TokenSigner {
public:
    TokenSigner(std::string secret, int64_t lifeSeconds)
        : secret_(std::move(secret)), lifeSeconds_(lifeSeconds) {}

    std::string Issue(const Player& player, int64_t now) const;
    /// Nothing for a forged or expired token.
    std::optional<Player> Verify(std::string_view token, int64_t now) const;

private:
    std::string Signature(std::string_view signedPart) const;

    std::string secret_;
    int64_t lifeSeconds_;
};

}  // namespace dizava::server
