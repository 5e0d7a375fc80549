#pragma once

#include "local/records/world.hpp"

namespace dizava::server {

struct Login {
    Player player;
    bool created = false;
};

/// What to do about a login that no account has.
struct SignUp {
    bool allowed = true;
    /// Random when empty.
    std::string username;
};

Login LogInByDevice(World& world, const std::string& deviceId, const SignUp& signUp);
/// `token` is that of a test profile.
Login LogInByProfile(World& world, const std::string& token, const SignUp& signUp);
void LinkDevice(World& world, const std::string& userId, const std::string& deviceId);
void UnlinkDevice(World& world, const std::string& userId, const std::string& deviceId);
void LinkProfile(World& world, const Player& player, const std::string& token);

/// Null when there is none.
json FindUser(World& world, const std::string& id);
Player RequirePlayer(World& world, const std::string& id);
/// Unknown and repeated ones are dropped.
json FindUsers(World& world, std::vector<std::string> ids, const std::vector<std::string>& usernames);
json ReadAccount(World& world, const std::string& userId);
/// Takes username, display_name, avatar_url, lang_tag, location and metadata; an absent one keeps its value.
void UpdateAccount(World& world, const std::string& userId, const json& changes);
/// All test profiles are friends of each other.
json ListFriends(World& world, const std::string& userId, int limit);

}  // namespace dizava::server
