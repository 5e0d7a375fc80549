/*
 * Answers the protocol's HTTP calls through two constant tables, one of routes with an answer
 * function and one of routes without. An answer reads its arguments from the query, the path
 * segments and the body in the Call, then leaves the work to the account, board, chat, group,
 * notification and storage functions. Bad input leaves as a thrown Refusal, and a null result
 * stands for an empty reply. The login and refresh answers also sign new tokens with the Gate's
 * two signers.
 */
#include "local/calls/routes.hpp"

#include "local/records/accounts.hpp"
#include "local/records/boards.hpp"
#include "local/records/chat.hpp"
#include "local/records/groups.hpp"
#include "local/records/notifications.hpp"
#include "local/records/storage.hpp"

namespace dizava::server {
namespace {

// Both tokens are issued for the same player at the world's current time, but by separate signers,
// each of which adds its own lifetime. Device login, profile login and refresh all end here, so
// their replies have the same three fields.
json SessionOf(const Call& call, const Login& login) {
    return {{"created", login.created},
            {"token", call.gate.sessions.Issue(login.player, call.world.Now())},
            {"refresh_token", call.gate.refreshes.Issue(login.player, call.world.Now())}};
}

// These two values are read from the query, while the credentials themselves are read from the
// body. Both ways of logging in use this, so they treat sign-up alike.
SignUp SignUpOf(const Call& call) {
    return {call.target.Flag("create", true), call.target.Text("username")};
}

// Yields the body's token only where test profiles are accepted. Nowhere refuses every call, and
// Loopback refuses a call that came through a proxy but lets a direct one pass. Login and linking
// both get their token here, so a change to this rule affects both.
std::string ProfileToken(const Call& call) {
    const TestProfiles from = call.gate.testProfiles;
    if (from == TestProfiles::Nowhere || (from == TestProfiles::Loopback && call.throughProxy))
        throw Refusal(Code::Unauthenticated, "Could not authenticate Facebook profile.");
    return TextAt(call.body, "token");
}

json AuthenticateDevice(const Call& call) {
    return SessionOf(call, LogInByDevice(call.world, TextAt(call.body, "id"), SignUpOf(call)));
}

json AuthenticateProfile(const Call& call) {
    // ProfileToken runs while the arguments are evaluated, so when it refuses, LogInByProfile is
    // not entered and no account is looked up or made.
    return SessionOf(call, LogInByProfile(call.world, ProfileToken(call), SignUpOf(call)));
}

json RefreshSession(const Call& call) {
    const auto player = call.gate.refreshes.Verify(TextAt(call.body, "token"), call.world.Now());
    if (!player) throw Refusal(Code::Unauthenticated, "Refresh token invalid or expired.");
    // Only the id is taken from the old token. The player is looked up again, so the username in
    // the old token is not carried over into the new ones. The braces set just the first field of
    // Login and leave `created` at its default.
    return SessionOf(call, {RequirePlayer(call.world, player->id)});
}

// The function to run is a template argument, so linking and unlinking share this body, and each
// instantiation is still a plain function whose address fits Route::answer. The device id comes
// from the body, the player from the session.
template <auto change>
json ChangeDevice(const Call& call) {
    change(call.world, call.caller.id, TextAt(call.body, "id"));
    return {};
}

json PostProfileLink(const Call& call) {
    LinkProfile(call.world, call.caller, ProfileToken(call));
    return {};
}

json GetAccount(const Call& call) {
    return ReadAccount(call.world, call.caller.id);
}

json PutAccount(const Call& call) {
    // Starts as null and turns into an object at the first assignment, so the check below refuses
    // a body that gave none of the five keys. Keys outside the list are dropped: {"lang_tag":
    // "de", "id": "x"} leaves just {"lang_tag": "de"}.
    json changes;
    for (const char* key : {"username", "display_name", "avatar_url", "lang_tag", "location"})
        if (const auto value = OptionalTextAt(call.body, key)) changes[key] = *value;
    Require(!changes.empty(), "No fields to update.");
    UpdateAccount(call.world, call.caller.id, changes);
    return {};
}

json GetUsers(const Call& call) {
    return {{"users", FindUsers(call.world, call.target.All("ids"), call.target.All("usernames"))}};
}

json GetFriends(const Call& call) {
    const int limit = call.target.Limit(1000, 1000);
    // A missing state counts as 0, and only 0 gets a list. With state=2, for example, the reply is
    // empty and no friends are read.
    if (call.target.Integer("state").value_or(0) != 0) return {};
    return {{"friends", ListFriends(call.world, call.caller.id, limit)}};
}

// Writes the objects one by one and collects one ack for each, in the order of the request. A
// refusal at a later object ends the whole call, and the transaction undoes the writes before it.
// With no objects, `acks` stays null instead of becoming an empty array.
json PutObjects(const Call& call) {
    json acks;
    for (const json& object : ListAt(call.body, "objects"))
        acks.push_back(WriteObject(call.world, call.caller.id, call.caller.id, object));
    return {{"acks", acks}};
}

json FetchObjects(const Call& call) {
    return {{"objects", ReadObjects(call.world, call.caller.id, ListAt(call.body, "object_ids"))}};
}

// One listing serves leaderboards and tournaments. The template argument finds the board by its id
// and decides which kind is accepted, so a route must be instantiated with the function that fits
// its path.
template <auto require>
json GetRecords(const Call& call) {
    const auto ownerIds = call.target.All("owner_ids");
    // The value given to Limit depends on the query: 1 for a plain listing, 0 when the request
    // names owners.
    const int limit = call.target.Limit(ownerIds.empty() ? 1 : 0);
    return ListRecords(call.world, require(call.world, call.names[0]), ownerIds, limit,
                       call.target.Text("cursor"));
}

json GetRecordsAround(const Call& call) {
    // The names follow the order of the stars in the route's path. For
    // /v2/leaderboard/weekly/owner/abc, names[0] is "weekly" and names[1] is "abc", so both must
    // be changed together with the path.
    const Board board = RequireLeaderboard(call.world, call.names[0]);
    return {{"records", RecordsAround(call.world, board, call.names[1], call.target.Limit(1))}};
}

// Serves both PUT and POST on a tournament. The player is always the session's caller; nothing in
// the body can name another one.
json PutTournamentRecord(const Call& call) {
    Score score{IntegerAt(call.body, "score"), IntegerAt(call.body, "subscore")};
    // Empty metadata leaves the score's default in place. Any other text must be a JSON object,
    // and it is kept in the form that StoredObject gives it, so "[1]" or plain words are refused
    // before the record is written.
    if (const std::string metadata = TextAt(call.body, "metadata"); !metadata.empty())
        score.metadata = StoredObject(metadata, "Metadata value must be JSON, if provided.");
    return WriteTournamentRecord(call.world, call.caller.id, call.names[0], call.caller, score);
}

// The group and membership listings share this, so they read limit and cursor in the same way.
Paging PagingOf(const Call& call) {
    return {call.target.Limit(100), call.target.Text("cursor")};
}

json GetGroups(const Call& call) {
    return ListGroups(call.world, call.target.Text("name"), PagingOf(call));
}

// Serves both directions of membership: the groups of a user and the users of a group. The
// function given must match the route, because names[0] is a user id in one and a group id in the
// other, and only its form as a UUID is checked here.
template <auto list>
json GetMemberships(const Call& call) {
    const auto state = call.target.Integer("state");
    // The test is whether a state was given, not whether it is nonzero, so state=0 is passed on as
    // 0 and only a missing state becomes null.
    return list(call.world, RequireUuid(call.names[0], "Invalid ID."), state ? json(*state) : json(),
                PagingOf(call));
}

// The group id is checked even when no user is named. User ids are checked one at a time inside
// the loop, so a malformed second id is found after the first kick has run; the refusal then ends
// the request, and its transaction undoes that kick.
json PostKick(const Call& call) {
    const std::string groupId = RequireUuid(call.names[0], "Group ID must be a valid ID.");
    for (const std::string& userId : call.target.All("user_ids"))
        KickFromGroup(call.world, call.caller.id, groupId,
                      RequireUuid(userId, "User ID must be a valid ID."));
    return {};
}

json GetMessages(const Call& call) {
    // Messages come as a single page. Any cursor that is not empty is refused, so a client cannot
    // mistake the first page for a later one.
    Require(call.target.Text("cursor").empty(), "Cursor is invalid or expired.");
    return ListMessages(call.world, call.caller.id, call.names[0], call.target.Limit(1),
                        call.target.Flag("forward", true));
}

json GetNotifications(const Call& call) {
    return ListNotifications(call.world, call.caller.id, call.target.Limit(1),
                             call.target.Text("cacheable_cursor"));
}

// The ids come from the query, as a DELETE request is read without a body here. Without ids
// nothing is deleted and the reply is empty.
json DeleteNotifications(const Call& call) {
    for (const std::string& id : call.target.All("ids")) DeleteNotification(call.world, call.caller.id, id);
    return {};
}

using enum Route::Access;

// Each entry must agree with its function: the path needs as many stars as the function reads
// names, and the hook's segment names stand in the order of the stars. Functions on a ServerKey
// route get an empty caller, so they must find the player through the body. Names such as "record"
// or "account" in the hook say where the body goes in the hook's request, and do not change what
// the function itself reads.
constexpr Route routes[] = {
    {"POST",
     "/v2/account/authenticate/device",
     AuthenticateDevice,
     ServerKey,
     {"AuthenticateDevice", {}, "account"}},
    {"POST",
     "/v2/account/authenticate/facebook",
     AuthenticateProfile,
     ServerKey,
     {"AuthenticateFacebook", {}, "account"}},
    {"POST", "/v2/account/session/refresh", RefreshSession, ServerKey, {"SessionRefresh"}},
    {"POST", "/v2/account/link/device", ChangeDevice<LinkDevice>, Session, {"LinkDevice"}},
    {"POST", "/v2/account/unlink/device", ChangeDevice<UnlinkDevice>, Session, {"UnlinkDevice"}},
    {"POST", "/v2/account/link/facebook", PostProfileLink, Session, {"LinkFacebook", {}, "account"}},
    {"GET", "/v2/account", GetAccount, Session, {"GetAccount"}},
    {"PUT", "/v2/account", PutAccount, Session, {"UpdateAccount"}},
    {"GET", "/v2/user", GetUsers, Session, {"GetUsers"}},
    {"GET", "/v2/friend", GetFriends, Session, {"ListFriends"}},
    {"PUT", "/v2/storage", PutObjects, Session, {"WriteStorageObjects"}},
    {"POST", "/v2/storage", FetchObjects, Session, {"ReadStorageObjects"}},
    {"GET",
     "/v2/leaderboard/*",
     GetRecords<RequireLeaderboard>,
     Session,
     {"ListLeaderboardRecords", {"leaderboard_id"}}},
    {"GET",
     "/v2/leaderboard/*/owner/*",
     GetRecordsAround,
     Session,
     {"ListLeaderboardRecordsAroundOwner", {"leaderboard_id", "owner_id"}}},
    {"GET",
     "/v2/tournament/*",
     GetRecords<RequireTournament>,
     Session,
     {"ListTournamentRecords", {"tournament_id"}}},
    {"PUT",
     "/v2/tournament/*",
     PutTournamentRecord,
     Session,
     {"WriteTournamentRecord", {"tournament_id"}, "record"}},
    {"POST",
     "/v2/tournament/*",
     PutTournamentRecord,
     Session,
     {"WriteTournamentRecord", {"tournament_id"}, "record"}},
    {"GET", "/v2/group", GetGroups, Session, {"ListGroups"}},
    {"GET", "/v2/user/*/group", GetMemberships<ListUserGroups>, Session, {"ListUserGroups", {"user_id"}}},
    {"GET", "/v2/group/*/user", GetMemberships<ListGroupUsers>, Session, {"ListGroupUsers", {"group_id"}}},
    {"POST", "/v2/group/*/kick", PostKick, Session, {"KickGroupUsers", {"group_id"}}},
    {"GET", "/v2/channel/*", GetMessages, Session, {"ListChannelMessages", {"channel_id"}}},
    {"GET", "/v2/notification", GetNotifications, Session, {"ListNotifications"}},
    {"DELETE", "/v2/notification", DeleteNotifications, Session, {"DeleteNotifications"}},
};

// No pair of method and path stands in both tables, though a path may: GET /v2/friend is answered
// above, while POST /v2/friend is listed here. To give one of these calls an answer, move its
// entry to the other table and keep its hook, so that the pair stays unique.
constexpr Route missingRoutes[] = {
    {"POST", "/v2/account/authenticate/apple", nullptr, ServerKey, {"AuthenticateApple", {}, "account"}},
    {"POST", "/v2/account/authenticate/custom", nullptr, ServerKey, {"AuthenticateCustom", {}, "account"}},
    {"POST", "/v2/account/authenticate/email", nullptr, ServerKey, {"AuthenticateEmail", {}, "account"}},
    {"POST",
     "/v2/account/authenticate/facebookinstantgame",
     nullptr,
     ServerKey,
     {"AuthenticateFacebookInstantGame", {}, "account"}},
    {"POST",
     "/v2/account/authenticate/gamecenter",
     nullptr,
     ServerKey,
     {"AuthenticateGameCenter", {}, "account"}},
    {"POST", "/v2/account/authenticate/google", nullptr, ServerKey, {"AuthenticateGoogle", {}, "account"}},
    {"POST", "/v2/account/authenticate/steam", nullptr, ServerKey, {"AuthenticateSteam", {}, "account"}},
    {"POST", "/v2/account/link/apple", nullptr, Session, {"LinkApple"}},
    {"POST", "/v2/account/link/custom", nullptr, Session, {"LinkCustom"}},
    {"POST", "/v2/account/link/email", nullptr, Session, {"LinkEmail"}},
    {"POST", "/v2/account/link/facebookinstantgame", nullptr, Session, {"LinkFacebookInstantGame"}},
    {"POST", "/v2/account/link/gamecenter", nullptr, Session, {"LinkGameCenter"}},
    {"POST", "/v2/account/link/google", nullptr, Session, {"LinkGoogle"}},
    {"POST", "/v2/account/link/steam", nullptr, Session, {"LinkSteam"}},
    {"POST", "/v2/account/unlink/apple", nullptr, Session, {"UnlinkApple"}},
    {"POST", "/v2/account/unlink/custom", nullptr, Session, {"UnlinkCustom"}},
    {"POST", "/v2/account/unlink/email", nullptr, Session, {"UnlinkEmail"}},
    {"POST", "/v2/account/unlink/facebook", nullptr, Session, {"UnlinkFacebook"}},
    {"POST", "/v2/account/unlink/facebookinstantgame", nullptr, Session, {"UnlinkFacebookInstantGame"}},
    {"POST", "/v2/account/unlink/gamecenter", nullptr, Session, {"UnlinkGameCenter"}},
    {"POST", "/v2/account/unlink/google", nullptr, Session, {"UnlinkGoogle"}},
    {"POST", "/v2/account/unlink/steam", nullptr, Session, {"UnlinkSteam"}},
    {"DELETE", "/v2/account", nullptr, Session, {"DeleteAccount"}},
    {"POST", "/v2/session/logout", nullptr, Session, {"SessionLogout"}},
    {"POST", "/v2/friend", nullptr, Session, {"AddFriends"}},
    {"DELETE", "/v2/friend", nullptr, Session, {"DeleteFriends"}},
    {"POST", "/v2/friend/block", nullptr, Session, {"BlockFriends"}},
    {"POST", "/v2/friend/facebook", nullptr, Session, {"ImportFacebookFriends", {}, "account"}},
    {"POST", "/v2/friend/steam", nullptr, Session, {"ImportSteamFriends", {}, "account"}},
    {"POST", "/v2/group", nullptr, Session, {"CreateGroup"}},
    {"PUT", "/v2/group/*", nullptr, Session, {"UpdateGroup", {"group_id"}}},
    {"DELETE", "/v2/group/*", nullptr, Session, {"DeleteGroup", {"group_id"}}},
    {"POST", "/v2/group/*/join", nullptr, Session, {"JoinGroup", {"group_id"}}},
    {"POST", "/v2/group/*/leave", nullptr, Session, {"LeaveGroup", {"group_id"}}},
    {"POST", "/v2/group/*/add", nullptr, Session, {"AddGroupUsers", {"group_id"}}},
    {"POST", "/v2/group/*/promote", nullptr, Session, {"PromoteGroupUsers", {"group_id"}}},
    {"POST", "/v2/group/*/demote", nullptr, Session, {"DemoteGroupUsers", {"group_id"}}},
    {"POST", "/v2/group/*/ban", nullptr, Session, {"BanGroupUsers", {"group_id"}}},
    {"POST", "/v2/leaderboard/*", nullptr, Session, {"WriteLeaderboardRecord", {"leaderboard_id"}, "record"}},
    {"DELETE", "/v2/leaderboard/*", nullptr, Session, {"DeleteLeaderboardRecord", {"leaderboard_id"}}},
    {"GET", "/v2/tournament", nullptr, Session, {"ListTournaments"}},
    {"POST", "/v2/tournament/*/join", nullptr, Session, {"JoinTournament", {"tournament_id"}}},
    {"GET",
     "/v2/tournament/*/owner/*",
     nullptr,
     Session,
     {"ListTournamentRecordsAroundOwner", {"tournament_id", "owner_id"}}},
    {"DELETE", "/v2/tournament/*", nullptr, Session, {"DeleteTournamentRecord", {"tournament_id"}}},
    {"GET", "/v2/storage/*", nullptr, Session, {"ListStorageObjects", {"collection"}}},
    {"PUT", "/v2/storage/delete", nullptr, Session, {"DeleteStorageObjects"}},
    {"POST", "/v2/event", nullptr, Session, {"Event"}},
    {"GET", "/v2/match", nullptr, Session, {"ListMatches"}},
    {"POST", "/v2/iap/purchase/apple", nullptr, Session, {"ValidatePurchaseApple"}},
    {"POST", "/v2/iap/purchase/google", nullptr, Session, {"ValidatePurchaseGoogle"}},
    {"POST", "/v2/iap/purchase/huawei", nullptr, Session, {"ValidatePurchaseHuawei"}},
    {"POST", "/v2/iap/subscription/apple", nullptr, Session, {"ValidateSubscriptionApple"}},
    {"POST", "/v2/iap/subscription/google", nullptr, Session, {"ValidateSubscriptionGoogle"}},
    {"POST", "/v2/iap/subscription", nullptr, Session, {"ListSubscriptions"}},
    {"GET", "/v2/iap/subscription/*", nullptr, Session, {"GetSubscription", {"product_id"}}},
};

}  // namespace

// The span views a constant array that lives as long as the program, so it may be kept and copied
// freely.
std::span<const Route> Routes() {
    return routes;
}

std::span<const Route> MissingRoutes() {
    return missingRoutes;
}

}  // namespace dizava::server
