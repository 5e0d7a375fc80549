/*
 * Sends the HTTP calls and socket messages listed in two tables to a server and checks which of
 * them it refuses. An entry marked as the game's may get any answer but the refusal; one marked
 * Nobody must get exactly the refusal, or the answer noted for a server outside. A second test
 * covers the storage write, where the collection and key of the objects decide instead of the kind
 * of call. Both tests run against the local server and the one outside, with the players ada and
 * bora that the fixture provides.
 */
#include "backend/fixture.hpp"
#include "base/encoding.hpp"
#include "base/json_fields.hpp"

namespace dizava {
namespace {

using Guard = AnyServerTest;

// Compared with the whole outcome, status and text, so that a 403 given for another reason does
// not pass for this refusal.
const std::string closed = "403: Bu istek kapalı";

// Game entries must get past the refusal, Nobody entries must meet it.
enum class By { Game, Nobody };

/// A call of the server by the name of its hooks. "{team}", "{ada}" and "{bora}" stand for their ids.
struct ServerCall {
    // `method` and `path` are sent; `name` chooses the credentials, finds the entry in
    // `unhookedThere` and labels a failed check.
    std::string name, method, path;
    // An entry that names nobody counts as closed, so a call added without a fourth value is
    // expected to be refused.
    By madeBy = By::Nobody;
};

/// Every call of the server's protocol, of which the game makes 23.
const std::vector<ServerCall> serverCalls = [] {
    // Built by a function that runs once at the start, because the calls for the remaining ways of
    // signing in follow a pattern and are appended by a loop.
    std::vector<ServerCall> calls = {
        {"AuthenticateDevice", "POST", "/v2/account/authenticate/device", By::Game},
        {"AuthenticateFacebook", "POST", "/v2/account/authenticate/facebook", By::Game},
        {"SessionRefresh", "POST", "/v2/account/session/refresh", By::Game},
        {"LinkDevice", "POST", "/v2/account/link/device", By::Game},
        {"UnlinkDevice", "POST", "/v2/account/unlink/device", By::Game},
        {"LinkFacebook", "POST", "/v2/account/link/facebook", By::Game},
        {"GetAccount", "GET", "/v2/account", By::Game},
        {"UpdateAccount", "PUT", "/v2/account", By::Game},
        {"GetUsers", "GET", "/v2/user?ids={bora}", By::Game},
        {"ListFriends", "GET", "/v2/friend", By::Game},
        {"WriteStorageObjects", "PUT", "/v2/storage", By::Game},
        {"ReadStorageObjects", "POST", "/v2/storage", By::Game},
        {"ListLeaderboardRecords", "GET", "/v2/leaderboard/global_alltime_leaderboard", By::Game},
        {"ListLeaderboardRecordsAroundOwner", "GET", "/v2/leaderboard/global_alltime_leaderboard/owner/{ada}",
         By::Game},
        {"ListTournamentRecords", "GET", "/v2/tournament/weekly_tournament", By::Game},
        {"WriteTournamentRecord", "PUT", "/v2/tournament/weekly_tournament", By::Game},
        {"ListGroups", "GET", "/v2/group?name=x", By::Game},
        {"ListUserGroups", "GET", "/v2/user/{ada}/group", By::Game},
        {"ListGroupUsers", "GET", "/v2/group/{team}/user", By::Game},
        {"KickGroupUsers", "POST", "/v2/group/{team}/kick", By::Game},
        {"ListChannelMessages", "GET", "/v2/channel/3.{team}..", By::Game},
        {"ListNotifications", "GET", "/v2/notification", By::Game},
        {"DeleteNotifications", "DELETE", "/v2/notification", By::Game},

        {"DeleteAccount", "DELETE", "/v2/account"},
        {"SessionLogout", "POST", "/v2/session/logout"},
        {"AddFriends", "POST", "/v2/friend?ids={bora}"},
        {"DeleteFriends", "DELETE", "/v2/friend?ids={bora}"},
        {"BlockFriends", "POST", "/v2/friend/block?ids={bora}"},
        {"ImportFacebookFriends", "POST", "/v2/friend/facebook"},
        {"ImportSteamFriends", "POST", "/v2/friend/steam"},
        {"CreateGroup", "POST", "/v2/group"},
        {"UpdateGroup", "PUT", "/v2/group/{team}"},
        {"DeleteGroup", "DELETE", "/v2/group/{team}"},
        {"JoinGroup", "POST", "/v2/group/{team}/join"},
        {"LeaveGroup", "POST", "/v2/group/{team}/leave"},
        {"AddGroupUsers", "POST", "/v2/group/{team}/add?user_ids={bora}"},
        {"PromoteGroupUsers", "POST", "/v2/group/{team}/promote?user_ids={bora}"},
        {"DemoteGroupUsers", "POST", "/v2/group/{team}/demote?user_ids={ada}"},
        {"BanGroupUsers", "POST", "/v2/group/{team}/ban?user_ids={bora}"},
        {"WriteLeaderboardRecord", "POST", "/v2/leaderboard/global_alltime_leaderboard"},
        {"DeleteLeaderboardRecord", "DELETE", "/v2/leaderboard/global_alltime_leaderboard"},
        {"ListTournaments", "GET", "/v2/tournament"},
        {"JoinTournament", "POST", "/v2/tournament/weekly_tournament/join"},
        {"ListTournamentRecordsAroundOwner", "GET", "/v2/tournament/weekly_tournament/owner/{ada}"},
        {"DeleteTournamentRecord", "DELETE", "/v2/tournament/weekly_tournament"},
        {"ListStorageObjects", "GET", "/v2/storage/personal"},
        {"DeleteStorageObjects", "PUT", "/v2/storage/delete"},
        {"Event", "POST", "/v2/event"},
        {"ListMatches", "GET", "/v2/match"},
        {"ValidatePurchaseApple", "POST", "/v2/iap/purchase/apple"},
        {"ValidatePurchaseGoogle", "POST", "/v2/iap/purchase/google"},
        {"ValidatePurchaseHuawei", "POST", "/v2/iap/purchase/huawei"},
        {"ValidateSubscriptionApple", "POST", "/v2/iap/subscription/apple"},
        {"ValidateSubscriptionGoogle", "POST", "/v2/iap/subscription/google"},
        {"ListSubscriptions", "POST", "/v2/iap/subscription"},
        {"GetSubscription", "GET", "/v2/iap/subscription/product"},
    };
    // The first of a pair goes into the name and the second into the path: "GameCenter" and
    // "gamecenter" give AuthenticateGameCenter at /v2/account/authenticate/gamecenter, and its
    // Link and Unlink likewise. Seven pairs add 21 calls.
    const std::pair<std::string, std::string> ways[] = {{"Apple", "apple"},
                                                        {"Custom", "custom"},
                                                        {"Email", "email"},
                                                        {"FacebookInstantGame", "facebookinstantgame"},
                                                        {"GameCenter", "gamecenter"},
                                                        {"Google", "google"},
                                                        {"Steam", "steam"}};
    // The entries pushed here leave out `madeBy`, so all of them are expected to be refused.
    for (const auto& [way, path] : ways) {
        calls.push_back({"Authenticate" + way, "POST", "/v2/account/authenticate/" + path});
        calls.push_back({"Link" + way, "POST", "/v2/account/link/" + path});
        calls.push_back({"Unlink" + way, "POST", "/v2/account/unlink/" + path});
    }
    // Facebook is not among the pairs because the game does make its Authenticate and Link calls,
    // which are listed above; only this one is left to close.
    calls.push_back({"UnlinkFacebook", "POST", "/v2/account/unlink/facebook"});
    return calls;
}();

/// Every kind of message that a socket of the server takes, of which the game sends five.
const std::vector<std::pair<std::string, By>> serverMessages = {
    {"channel_join", By::Game},
    {"channel_leave", By::Game},
    {"channel_message_send", By::Game},
    {"channel_message_remove", By::Game},
    {"ping", By::Game},
    {"channel_message_update", By::Nobody},
    {"match_create", By::Nobody},
    {"match_data_send", By::Nobody},
    {"match_join", By::Nobody},
    {"match_leave", By::Nobody},
    {"matchmaker_add", By::Nobody},
    {"matchmaker_remove", By::Nobody},
    {"party_accept", By::Nobody},
    {"party_close", By::Nobody},
    {"party_create", By::Nobody},
    {"party_data_send", By::Nobody},
    {"party_join", By::Nobody},
    {"party_join_request_list", By::Nobody},
    {"party_leave", By::Nobody},
    {"party_matchmaker_add", By::Nobody},
    {"party_matchmaker_remove", By::Nobody},
    {"party_promote", By::Nobody},
    {"party_remove", By::Nobody},
    {"pong", By::Nobody},
    {"rpc", By::Nobody},
    {"status_follow", By::Nobody},
    {"status_unfollow", By::Nobody},
    {"status_update", By::Nobody},
};

/// The calls before which a real server runs no Lua hook, and its answers. A demotion changes nothing in a
/// team of a leader and members, a player deletes only their own record of the tournament, and Steam is not
/// set up. Nor does it run one before a message of the kind "rpc": a function answers on the socket as it
/// does over HTTP. The proxy in front of it closes the three calls as the functions do.
const std::map<std::string, std::string> unhookedThere = {
    {"DemoteGroupUsers", "200"},
    {"DeleteTournamentRecord", "200"},
    {"ImportSteamFriends", "400: Steam authentication is not configured."},
};

// Searches from the beginning again after each replacement, until the name is gone. A value must
// therefore not contain its own name, nor a name be empty, or the loop would not end. With "{ada}"
// as "7", "/v2/user/{ada}/group" becomes "/v2/user/7/group".
std::string Filled(std::string text, const std::map<std::string, std::string>& values) {
    for (const auto& [name, value] : values)
        for (size_t at; (at = text.find(name)) != std::string::npos;) text.replace(at, name.size(), value);
    return text;
}

/// The answer to a message, by its "cid"; "closed" when the socket closed.
json AnswerTo(RawSocket& socket, const std::string& cid, json message) {
    // The answer is recognised by the cid it repeats, so messages on one socket need different
    // ones. Frames that carry no cid count as having an empty one and are passed over.
    message["cid"] = cid;
    socket.Send(message.dump());
    // A closed socket turns into a JSON string, and a search that gives up yields null. Neither is
    // an object, which is how the caller tells them from an answer.
    return socket.NextWhere([&](const json& frame) { return frame.value("cid", "") == cid; })
        .value_or("closed");
}

// The order matters: the calls are tried first, then the team and the account are checked for
// damage, and only then are the messages sent, one of which names the team.
TEST_P(Guard, ClosesEveryCallAndMessageThatTheGameDoesNotMake) {
    // A team with ada as its leader and bora as a member gives the calls something real to act on,
    // so one that got through could show in the states checked below.
    const std::string team = ada.CreateTeam(players.TeamName("Kapı"), false);
    bora.JoinTeam(team);
    ada.Accept(team, bora);
    const std::map<std::string, std::string> ids{{"{team}", team}, {"{ada}", ada.id}, {"{bora}", bora.id}};
    // Basic credentials are a name and a password joined by a colon; here the server's key is the
    // name and the password is empty.
    const std::string serverKey = "Basic " + ToBase64(players.address.serverKey + ":");
    // The same body goes with every call that must be closed, whichever of its fields that call
    // would read.
    const json body{{"id", "a-device-of-nobody"}, {"name", "Kestirme"}, {"score", 5}, {"ids", {bora.id}}};

    for (const ServerCall& call : serverCalls) {
        // Calls that open or renew a session carry the server's key, the others the session of
        // ada. The prefix also covers the Authenticate calls that the loop appended to the table.
        const std::string key = call.name.starts_with("Authenticate") || call.name == "SessionRefresh"
                                    ? serverKey
                                    : BearerOf(ada);
        // The game's calls are tried without a body, which keeps them from changing anything.
        const bool byGame = call.madeBy == By::Game;
        const std::string outcome =
            DirectOutcome(*this, key, call.method, Filled(call.path, ids), byGame ? json() : body);
        const auto there = unhookedThere.find(call.name);
        // The noted answers count only for the server outside when no proxy stands before it.
        // DemoteGroupUsers, for example, must give "200" there, but the refusal locally and
        // through the proxy. `there` may be dereferenced only when this is true, since it includes
        // the check against end().
        const bool openThere = IsOutside() && !ThroughProxy() && there != unhookedThere.end();
        // Without a body a game's call may well fail, and that is accepted: only the refusal
        // itself would mean that the call is closed.
        if (byGame)
            EXPECT_NE(outcome, closed) << call.name;
        else
            EXPECT_EQ(outcome, openThere ? there->second : closed) << call.name;
    }
    // The leader and the team are still there: nothing took the team away or handed it over.
    EXPECT_EQ(ada.StateIn(team), 0);
    // State 0 is the leader's and 2 a member's, so a kick, a ban or a promotion of bora would show
    // here.
    EXPECT_EQ(bora.StateIn(team), 2);
    // DeleteAccount and SessionLogout were among the calls tried with this session, and it must
    // still open the same account.
    EXPECT_EQ(ada.client->GetAccountAsync(ada.session).Get().User.Id, ada.id);

    // One socket carries all the messages, so a kind that made the server close it would also fail
    // the kinds after it.
    RawSocket socket(players.network, players.address.port, "/ws?token=" + ada.session->AuthToken());
    // On the socket the refusal is an object, with the text of `closed` but without its 403. It is
    // compared as a whole, so a further field in the error would fail the check too.
    const json refusal{{"code", 7}, {"message", "Bu istek kapalı"}};
    // Only these kinds are sent with fields; the lookup in the loop gives the others an empty
    // object.
    const json bodies{{"channel_join", {{"target", team}, {"type", 3}}},
                      {"rpc", {{"id", "GetServerTime"}}},
                      {"status_follow", {{"user_ids", {bora.id}}}}};
    // Counted up for each message, so that a late answer to one is not taken for the answer to the
    // next.
    int cid = 0;
    for (const auto& [kind, madeBy] : serverMessages) {
        const json answer =
            AnswerTo(socket, std::to_string(++cid), {{kind, bodies.value(kind, json::object())}});
        EXPECT_TRUE(answer.is_object()) << kind << ": " << answer;
        // Unlike for the calls above, the proxy plays no part here: on any server outside, "rpc"
        // must not meet the refusal.
        if (madeBy == By::Game || (IsOutside() && kind == "rpc"))
            EXPECT_NE(FieldAt(answer, "error"), refusal) << kind;
        else
            EXPECT_EQ(FieldAt(answer, "error"), refusal) << kind;
    }
}

/// The cloud copy of the progress is the one object that a player writes, alone or among others.
TEST_P(Guard, WritesOnlyTheCloudCopy) {
    // The value is JSON held in a string and is the same for all objects, which leaves the
    // collection and the key as the only difference between a refused write and an allowed one.
    const auto object = [](const std::string& collection, const std::string& key) {
        return json{{"collection", collection}, {"key", key}, {"value", R"({"CreditNew":1})"}};
    };
    const auto write = [&](const json& objects) {
        return DirectOutcome(*this, BearerOf(ada), "PUT", "/v2/storage", {{"objects", objects}});
    };
    // Near misses: the right collection with another key or another capital, the right key in
    // another collection or in none, and collections keyed by the player's id.
    const json others[] = {object("personal", "other"),        object("personal", "Player_data"),
                           object("other", "player_data"),     object("score_posts", ada.id),
                           object("tournament_stars", ada.id), object("region_changes", ada.id),
                           object("team_help", "player_data"), object("", "player_data")};
    for (const json& other : others) {
        // json::array is spelled out because braces around a single JSON value may copy that value
        // instead of wrapping it, depending on the compiler.
        EXPECT_EQ(write(json::array({other})), closed) << other;
        // One foreign object must sink the whole write, the allowed object beside it included.
        EXPECT_EQ(write({object("personal", "player_data"), other}), closed) << other;
    }
    // Counts the objects found under a key of ada's: 0 when nothing is stored there, 1 when
    // something is.
    const auto read = [&](const std::string& collection, const std::string& key) {
        return ada.client->ReadStorageObjectsAsync(ada.session, {{collection, key, ada.id}}).Get().size();
    };
    // Has to be read before the allowed write below, which creates this very object. Finding none
    // shows that the mixed writes stored no part of themselves.
    EXPECT_EQ(read("personal", "player_data"), 0u);
    EXPECT_EQ(read("personal", "other"), 0u);
    EXPECT_EQ(write(json::array({object("personal", "player_data")})), "200");
    EXPECT_EQ(read("personal", "player_data"), 1u);
}

// Each TEST_P above runs once per instantiation, and the prefix, Local or Outside, begins the name
// of the run, so a filter can pick one of them.
INSTANTIATE_TEST_SUITE_P(Local, Guard, testing::Values(Where::Local));
INSTANTIATE_TEST_SUITE_P(Outside, Guard, testing::Values(Where::Outside));

}  // namespace
}  // namespace dizava
