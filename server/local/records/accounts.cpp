/*
 * Keeps player accounts and the two ways into them, device ids and test profiles. A login looks up
 * the owner of its identifier; LogIn then returns that player or inserts a new user, and the
 * caller links the identifier to a user it has just created. The link functions look up the owner
 * again, so they serve existing accounts as well. Friendship is not stored: FriendIds derives it
 * from which accounts have a profile linked.
 */
#include "local/records/accounts.hpp"

#include <set>

#include "local/records/notifications.hpp"
#include "platform/backend.hpp"

namespace dizava::server {
namespace {

constexpr int friendJoinedCode = -6;
/// A link tells this many of the profile's friends at most, so that one link cannot flood the notices.
constexpr int mostFriendsTold = 100;

bool HasControlCharacters(std::string_view text) {
    // The unsigned char matters: as signed values, bytes from 0x80 up would be negative and count
    // as control characters, which would turn away non-ASCII names.
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

void CheckDeviceId(const std::string& id) {
    Require(!id.empty(), "Device ID is required.");
    Require(!HasControlCharacters(id) && id.find(' ') == id.npos,
            "Device ID invalid, no spaces or control characters allowed.");
    Require(id.size() >= 10 && id.size() <= 128, "Device ID invalid, must be 10-128 bytes.");
}

// Leaving out `userId` lets players submit the name they already have. `whenTaken` is the caller's
// choice: a sign-up reports AlreadyExists, an account update InvalidArgument.
void CheckUsername(World& world, const std::string& username, const std::string& userId, Code whenTaken) {
    Require(!username.empty() && username.size() <= 128, "Username invalid, must be 1-128 bytes.");
    Require(!HasControlCharacters(username), "Username invalid, no spaces or control characters allowed.");
    if (!world.db.Row("SELECT 1 FROM users WHERE username = ? AND id != ?", username, userId).is_null())
        throw Refusal(whenTaken, "Username is already in use.");
}

std::string ProfileIdOf(const std::string& token) {
    const std::string prefix = nakama::TestProfileToken("");
    // A token with any other beginning leaves the id empty, so the check below refuses it along
    // with ids that are too long or hold more than letters and digits.
    const std::string id = token.starts_with(prefix) ? token.substr(prefix.size()) : "";
    if (id.empty() || id.size() > 64 ||
        !std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c); }))
        throw Refusal(Code::Unauthenticated, "Could not authenticate Facebook profile.");
    return id;
}

// Gives an empty id for a device nobody has, which LogIn takes as the cue to sign up and
// LinkDevice as free to claim.
std::string OwnerOfDevice(World& world, const std::string& deviceId) {
    CheckDeviceId(deviceId);
    return TextAt(world.db.Row("SELECT user_id FROM devices WHERE id = ?", deviceId), "user_id");
}

std::string OwnerOfProfile(World& world, const std::string& profileId) {
    return TextAt(world.db.Row("SELECT id FROM users WHERE facebook_id = ?", profileId), "id");
}

// Stores no identifier itself; `created` tells the caller that the new user still needs one
// linked. An existing owner is returned whatever `signUp` says.
Login LogIn(World& world, const std::string& ownerId, const SignUp& signUp) {
    if (!ownerId.empty()) return {RequirePlayer(world, ownerId)};
    if (!signUp.allowed) throw Refusal(Code::NotFound, "User account not found.");
    const Player player{NewUuid(), signUp.username.empty() ? RandomLetters(10) : signUp.username};
    CheckUsername(world, player.username, player.id, Code::AlreadyExists);
    world.db.Run("INSERT INTO users (id, username, create_time, update_time) VALUES (?1, ?2, ?3, ?3)",
                 player.id, player.username, world.Now());
    return {player, true};
}

// The comparison with '' is untrue for NULL as well as for the empty string, so only accounts with
// a profile count. The EXISTS leaves a user without a profile with no friends at all.
json FriendIds(World& world, const std::string& userId, int limit) {
    return world.db.Rows(
        "SELECT id FROM users WHERE facebook_id > '' AND id != ?1"
        " AND EXISTS (SELECT 1 FROM users WHERE id = ?1 AND facebook_id > '') LIMIT ?2",
        userId, limit);
}

}  // namespace

Login LogInByDevice(World& world, const std::string& deviceId, const SignUp& signUp) {
    const Login login = LogIn(world, OwnerOfDevice(world, deviceId), signUp);
    if (login.created) LinkDevice(world, login.player.id, deviceId);
    return login;
}

Login LogInByProfile(World& world, const std::string& token, const SignUp& signUp) {
    const Login login = LogIn(world, OwnerOfProfile(world, ProfileIdOf(token)), signUp);
    if (login.created) LinkProfile(world, login.player, token);
    return login;
}

void LinkDevice(World& world, const std::string& userId, const std::string& deviceId) {
    const std::string owner = OwnerOfDevice(world, deviceId);
    // Linking a device to the user who already has it succeeds without a second insert.
    if (owner == userId) return;
    if (!owner.empty()) throw Refusal(Code::AlreadyExists, "Device ID already in use.");
    world.db.Run("INSERT INTO devices VALUES (?, ?)", deviceId, userId);
}

void UnlinkDevice(World& world, const std::string& userId, const std::string& deviceId) {
    // The test for another way in is part of the DELETE, so checking and removing are one
    // statement. A user with devices A and B and no profile can remove A, but then removing B
    // changes no row and is refused. A device that is not the user's also changes no row and gets
    // the same refusal.
    const int removed = world.db.Run(
        "DELETE FROM devices WHERE id = ?1 AND user_id = ?2"
        " AND (EXISTS (SELECT 1 FROM devices WHERE user_id = ?2 AND id != ?1)"
        "   OR EXISTS (SELECT 1 FROM users WHERE id = ?2 AND facebook_id > ''))",
        deviceId, userId);
    if (removed == 0)
        throw Refusal(Code::PermissionDenied,
                      "Cannot unlink last account identifier. Check profile exists and is not last link.");
}

void LinkProfile(World& world, const Player& player, const std::string& token) {
    const std::string profileId = ProfileIdOf(token), owner = OwnerOfProfile(world, profileId);
    // Returning here also keeps the friends from being told again when the same link is repeated.
    if (owner == player.id) return;
    if (!owner.empty()) throw Refusal(Code::AlreadyExists, "Facebook ID is already in use.");
    // nullif turns an empty name or avatar into NULL so that coalesce fills it in, while one
    // already set stays. Linking profile abc gives a nameless player the name "Profile abc".
    world.db.Run(
        "UPDATE users SET facebook_id = ?2, update_time = ?3,"
        " display_name = coalesce(nullif(display_name, ''), 'Profile ' || ?2),"
        " avatar_url = coalesce(nullif(avatar_url, ''), 'test-profile:' || ?2) WHERE id = ?1",
        player.id, profileId, world.Now());
    // Must follow the UPDATE, because FriendIds gives nothing until this player has a profile.
    for (const json& other : FriendIds(world, player.id, mostFriendsTold))
        Notify(world, {TextAt(other, "id"),
                       "Your friend has just joined the game",
                       {{"username", player.username}},
                       friendJoinedCode,
                       player.id});
}

// The edge count is the number of other accounts with a profile, hence the minus one for the user:
// with four such accounts each shows 3, and an account without a profile shows 0.
json FindUser(World& world, const std::string& id) {
    return world.db.Row(
        "SELECT id, username, display_name, avatar_url, lang_tag, location, metadata, create_time, "
        "update_time,"
        " coalesce(facebook_id, '') AS facebook_id,"
        " iif(facebook_id > '', (SELECT count(*) - 1 FROM users WHERE facebook_id > ''), 0) AS edge_count"
        " FROM users WHERE id = ?",
        id);
}

Player RequirePlayer(World& world, const std::string& id) {
    const json user = world.db.Row("SELECT username FROM users WHERE id = ?", id);
    if (user.is_null()) throw Refusal(Code::NotFound, "User account not found.", "account not found");
    return {id, TextAt(user, "username")};
}

json FindUsers(World& world, std::vector<std::string> ids, const std::vector<std::string>& usernames) {
    // One malformed id refuses the whole request, whereas a well-formed id that nobody has is
    // passed over below.
    for (std::string& id : ids) id = RequireUuid(id, "ID '" + id + "' is not a valid system ID.");
    for (const std::string& username : usernames)
        ids.push_back(TextAt(world.db.Row("SELECT id FROM users WHERE username = ?", username), "id"));
    json users = json::array();
    std::set<std::string> seen;
    // A user asked for both by id and by username appears once, at the first place. Ids come
    // before usernames in the result.
    for (const std::string& id : ids)
        if (json user = FindUser(world, id); !user.is_null() && seen.insert(id).second)
            users.push_back(std::move(user));
    return users;
}

json ReadAccount(World& world, const std::string& userId) {
    RequirePlayer(world, userId);
    return {{"user", FindUser(world, userId)},
            {"wallet", "{}"},
            {"devices", world.db.Rows("SELECT id FROM devices WHERE user_id = ?", userId)}};
}

void UpdateAccount(World& world, const std::string& userId, const json& changes) {
    // The length is measured in bytes, and all fields are checked before the statement runs, so
    // one that is too long leaves the row untouched. coalesce replaces only NULL, so an empty
    // string does overwrite the old value.
    const auto field = [&](const char* key, size_t longest) {
        Require(TextAt(changes, key).size() <= longest, std::string("The value of ") + key + " is too long.");
        return FieldAt(changes, key);
    };
    if (const auto username = OptionalTextAt(changes, "username"))
        CheckUsername(world, *username, userId, Code::InvalidArgument);
    world.db.Run(
        "UPDATE users SET username = coalesce(?, username), display_name = coalesce(?, display_name),"
        " avatar_url = coalesce(?, avatar_url), lang_tag = coalesce(?, lang_tag), location = coalesce(?, "
        "location),"
        " metadata = coalesce(?, metadata), update_time = ? WHERE id = ?",
        field("username", 128), field("display_name", 255), field("avatar_url", 512), field("lang_tag", 18),
        field("location", 255), field("metadata", 16 << 10), world.Now(), userId);
}

json ListFriends(World& world, const std::string& userId, int limit) {
    json friends = json::array();
    for (const json& other : FriendIds(world, userId, limit)) {
        json user = FindUser(world, TextAt(other, "id"));
        user.erase("edge_count");
        friends.push_back({{"user", user}, {"state", 0}, {"update_time", user["update_time"]}});
    }
    return friends;
}

}  // namespace dizava::server
