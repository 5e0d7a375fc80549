/*
 * Drives the nakama client through accounts, sessions, leaderboards, teams, chat and
 * notifications, and through failures of the network and of the server. Most tests use the
 * fixture's players and backend, while the last two put a FakeServer in its place that stays
 * silent or sends broken replies. Calls return replies that are waited for with Get, or turned by
 * OutcomeOf into "ok" or an error's text, so that refusals are compared as strings. Time passes by
 * moving the shared clock, and events are taken from a player's queue, so what is taken or dropped
 * earlier decides what a later check sees.
 */
#include <fmt/core.h>

#include "backend/fixture.hpp"
#include "backend/raw.hpp"
#include "base/in_flight.hpp"

namespace dizava {
namespace {

using namespace nakama;
using BackendClient = BackendTest;

// In seconds, the unit in which the clock is advanced.
constexpr double day = 24 * 60 * 60;

TEST_F(BackendClient, LinksAndMigratesAccounts) {
    Client& client = *ada.client;
    const std::string token = TestProfileToken("7");
    // With false the call creates no account, so an unknown device is an error instead of a new
    // player.
    EXPECT_EQ(OutcomeOf(client.AuthenticateDeviceAsync("an-unknown-device", false)),
              "404: User account not found.");
    // This outcome carries no HTTP status, unlike the 404 and 409 around it.
    EXPECT_EQ(OutcomeOf(client.GetAccountAsync(nullptr)), "not logged in");
    client.LinkFacebookAsync(ada.session, token).Get();
    EXPECT_EQ(OutcomeOf(client.LinkFacebookAsync(bora.session, token)),
              "409: Facebook ID is already in use.");

    // Order matters here: Bora gains a second device id before giving up the first, and the first
    // is free before it is linked to the account behind the Facebook token, which is Ada's. The
    // same device id then logs in as Ada.
    client.LinkDeviceAsync(bora.session, bora.deviceId + "-").Get();
    client.UnlinkDeviceAsync(bora.session, bora.deviceId).Get();
    client.LinkDeviceAsync(client.AuthenticateFacebookAsync(token, false).Get(), bora.deviceId).Get();
    EXPECT_EQ(client.AuthenticateDeviceAsync(bora.deviceId, false).Get()->UserId(), ada.id);

    // Profile 8 is new, so true creates its account. The test adds no friend itself: Ada, who
    // holds profile 7, is there from the login.
    const SessionPtr other = client.AuthenticateFacebookAsync(TestProfileToken("8"), true).Get();
    EXPECT_EQ(client.ListFriendsAsync(other, 0, 1000).Get().at(0).User.DisplayName, "Ada");
}

TEST_F(BackendClient, RenewsASessionByRefreshOrByLoggingInAgain) {
    Client& client = *ada.client;
    const std::string stored = ada.session->AuthToken();
    // The same token is restored twice: bare has nothing to renew itself with and lasts as long as
    // the token, while restored can log in again with the device id.
    const SessionPtr bare = client.RestoreSession(stored),
                     restored = client.RestoreSession(stored, ada.deviceId);
    EXPECT_EQ(client.GetAccountAsync(bare).Get().User.Id, ada.id);
    // A token that cannot be read counts as expired.
    EXPECT_TRUE(client.RestoreSession("a.b.c")->HasExpired(clock.UtcNow()));

    // The absences add up: the second check comes 39 days after the start, and 31 days after the
    // first round renewed both sessions.
    for (const double absence : {8 * day, 31 * day}) {
        clock.Advance(absence);
        for (const SessionPtr& session : {ada.session, restored}) {
            EXPECT_TRUE(session->HasExpired(clock.UtcNow()));
            // Both calls start before either is waited for, so they meet the same expired session
            // together. Neither may fail because of the other's renewal, which changes the session
            // object in place.
            const auto first = client.GetAccountAsync(session), second = client.GetAccountAsync(session);
            EXPECT_EQ(OutcomeOf(first) + OutcomeOf(second), "okok");
            EXPECT_FALSE(session->HasExpired(clock.UtcNow()));
        }
    }
    EXPECT_EQ(OutcomeOf(client.GetAccountAsync(bare)), "401: Auth token invalid");
    // The token is Ada's but the device is Bora's, so logging in by device would yield the wrong
    // account; the 401 must stand instead.
    EXPECT_EQ(OutcomeOf(client.GetAccountAsync(client.RestoreSession(stored, bora.deviceId))),
              "401: Auth token invalid")
        << "a session never turns into another account's";

    bora.Rpc("GetServerTime");
    // The clock stays put, so Ada's renewed session does not look expired. The client has to
    // recover from the server's refusal, not from the expiry date.
    std::filesystem::remove(folder / "token.key");
    Restart();
    EXPECT_EQ(OutcomeOf(client.GetAccountAsync(ada.session)), "ok") << "the restart voided every token";
    EXPECT_EQ(OutcomeOf(bora.client->NewSocket()->ConnectAsync(nullptr)), "not logged in");
    EXPECT_TRUE(bora.Socket().IsConnected());
}

TEST_F(BackendClient, PagesBoardsAndTakesLongListsOfOwners) {
    const std::string board = "global_alltime_leaderboard";
    Client::Ids ids;
    for (int place = 1; place <= 130; ++place) {
        TestPlayer& player = players.Add(std::to_string(place));
        // Place 1 scores 129 and place 130 scores 0, so ids is in order of rank and ids[place - 1]
        // is the owner at that rank. Ada posts nothing and takes no place.
        player.PostScore(130 - place, 0);
        ids.push_back(player.id);
    }
    Client& client = *ada.client;
    const RecordList top = client.ListLeaderboardRecordsAsync(ada.session, board, 100).Get();
    const RecordList rest =
        client.ListLeaderboardRecordsAsync(ada.session, board, 100, top.NextCursor.value()).Get();
    // The first page took 100 of the 130 records; the last page has no cursor.
    EXPECT_EQ(std::tuple(rest.Records.size(), rest.Records.back().Score, rest.NextCursor),
              std::tuple(30u, 0, std::nullopt));
    // The window of 100 slides to stay full at either end: around 70 it shows ranks 21 to 120, and
    // around 130 it shows 31 to 130. The first pair is spelled out to give the list its element
    // type.
    for (const auto& [place, firstShown] : {std::pair(1, 1), {70, 21}, {130, 31}}) {
        const auto around =
            client.ListLeaderboardRecordsAroundOwnerAsync(ada.session, board, ids[place - 1], 100).Get();
        EXPECT_EQ(std::pair(around.Records.front().Rank, around.Records.size()),
                  (std::pair<int64_t, size_t>(firstShown, 100)));
    }
    EXPECT_EQ(Each(client.ListLeaderboardOwnerRecordsAsync(ada.session, board, ids).Get(), &Record::OwnerId),
              ids);
    // The username belongs to the first id, so an account named twice comes back once: 130 users,
    // not 131.
    EXPECT_EQ(client.GetUsersAsync(ada.session, ids, {top.Records[0].Username}).Get().size(), ids.size());
    EXPECT_THAT(client.ListLeaderboardOwnerRecordsAsync(ada.session, board, {}).Get(), IsEmpty());
}

TEST_F(BackendClient, FindsTeamsByAnyPartOfTheirName) {
    ada.CreateTeam("Mavi Işık");
    bora.CreateTeam("KOYU MAVİ");
    cem.CreateTeam("Mavo_1 & 2\\");
    // Each text goes between two percent signs. Case is ignored for Turkish letters too, so "mavi"
    // finds "MAVİ". The other signs stand for themselves: as a wildcard, the underscore of "m_v"
    // would match all three teams, and the backslash ending "o_1 & 2\" must not escape the percent
    // sign after it.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"mavi", {"Mavi Işık", "KOYU MAVİ"}},
        {"ışık", {"Mavi Işık"}},
        {"u m", {"KOYU MAVİ"}},
        {"o_1 & 2\\", {"Mavo_1 & 2\\"}},
        {"m_v", {}},
        {"' OR 1=1 --", {}},
    };
    for (const auto& [text, names] : cases)
        EXPECT_THAT(Each(ada.client->ListGroupsAsync(ada.session, "%" + text + "%", 30).Get(), &Group::Name),
                    testing::UnorderedElementsAreArray(names))
            << text;
    // Three teams match, and the limit cuts them to two.
    EXPECT_EQ(ada.client->ListGroupsAsync(ada.session, "%mav%", 2).Get().size(), 2u);
}

TEST_F(BackendClient, ChatsAndRefusesAFrameThatWouldCostTheConnection) {
    const std::string team = ada.CreateTeam("Sohbet");
    bora.JoinTeam(team);
    const Channel channel = ada.JoinChat(team);
    EXPECT_THAT(Each(bora.JoinChat(team).Presences, &Presence::UserId), ElementsAre(ada.id));
    EXPECT_EQ(OutcomeOf([&] { cem.JoinChat(team); }), "400: Group not found: Invalid channel target");
    // The refusal must leave the connection usable, as Ada speaks on it next.
    EXPECT_EQ(OutcomeOf([&] { ada.Say(std::string(4096, 'a')); }), "the message is too long");

    ada.Say("Günaydın");
    // Bora's message is sent first, as the argument that gives the id to remove.
    bora.Socket().RemoveChatMessageAsync(channel.Id, bora.Say("yanlış")).Get();
    // Ada receives both messages, her own included, and then the removal as a third with code 2.
    // The history below keeps the removed message's place with an empty object.
    EXPECT_THAT(Each(ada.TakeMessages(), &ChannelMessage::Code), ElementsAre(0, 0, 2));
    EXPECT_THAT(Each(ada.client->ListChannelMessagesAsync(ada.session, channel.Id, 100).Get(),
                     &ChannelMessage::Content),
                ElementsAre(R"({"mc":"Günaydın"})", "{}"));
}

TEST_F(BackendClient, ReplaysNotificationsFromACursor) {
    const std::string team = ada.CreateTeam("Kapalı", false);
    bora.JoinTeam(team);
    const auto after = [](TestPlayer& player, const std::string& cursor) {
        return player.client->ListNotificationsAsync(player.session, 100, cursor).Get();
    };
    const NotificationList first = after(ada, "");
    cem.JoinTeam(team);
    // Bora's request came before the cursor, so Cem's alone follows it.
    EXPECT_THAT(Each(after(ada, first.CacheableCursor).Notifications, &Notification::SenderId),
                ElementsAre(cem.id));
    EXPECT_THAT(after(bora, first.CacheableCursor).Notifications, IsEmpty());
    // Deleting by another player's notification id raises no error but removes nothing: Ada still
    // has both.
    bora.client->DeleteNotificationsAsync(bora.session, {first.Notifications.at(0).Id}).Get();
    EXPECT_EQ(after(ada, "").Notifications.size(), 2u);
}

TEST_F(BackendClient, RejoinsItsChatAfterAnOutageAndTellsWhoWent) {
    // A second set of players has its own network, so it can go offline while Ada and Bora stay
    // connected to the same backend.
    TestPlayers elsewhere(players.address, clock);
    TestPlayer& derya = elsewhere.Add("Derya");
    const std::string team = derya.CreateTeam("Sohbet");
    for (TestPlayer* player : {&ada, &bora}) player->JoinTeam(team);
    for (TestPlayer* player : {&ada, &bora, &derya}) player->JoinChat(team);
    // Drops the events of the joins above, so that the first one taken later is from the
    // reconnection.
    derya.TakePresenceEvents();
    Socket& socket = derya.Socket();

    elsewhere.network.SetOnline(false);
    InFlight::WaitForAll(30);
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_EQ(OutcomeOf([&] { derya.Rpc("GetServerTime"); }), networkDown);
    EXPECT_EQ(OutcomeOf(socket.ConnectAsync(derya.session)), networkDown);
    EXPECT_EQ(elsewhere.network.Resolve("127.0.0.1", 1), std::nullopt);
    // Derya is offline and cannot be told of this as it happens, so it has to come out of the
    // rejoining.
    bora.LeaveTeam(team);

    elsewhere.network.SetOnline(true);
    // The ping is sent before the connection is up and must wait for it, not fail.
    const auto connected = socket.ConnectAsync(derya.session), early = socket.PingAsync();
    EXPECT_EQ(OutcomeOf(connected) + OutcomeOf(early), "okok");
    // The test never joins the chat again; the socket does so by itself and reports the difference
    // as one event.
    const ChannelPresenceEvent back = derya.TakePresenceEvents().at(0);
    EXPECT_THAT(Each(back.Leaves, &Presence::UserId), testing::Contains(bora.id));
    EXPECT_THAT(Each(back.Joins, &Presence::UserId), testing::UnorderedElementsAre(ada.id, derya.id))
        << "the player too is there again";
    ada.Say("döndün mü?");
    EXPECT_THAT(Each(derya.TakeMessages(), &ChannelMessage::SenderId), ElementsAre(ada.id));
}

TEST_F(BackendClient, LeavesNoReplyUnresolvedWhenDestroyed) {
    // Reads until the other side closes and never answers, so the replies below can end only by
    // the destruction of what they wait on.
    const FakeServer silent([](Tcp& connection) {
        while (!connection.Read().empty()) continue;
    });
    // Declared outside the block to outlive the client, socket and network that fill it.
    std::vector<Reply<>> replies;
    {
        TestPlayers doomed({"http", "127.0.0.1", silent.port, "key"}, clock);
        const auto client = doomed.backend.NewClient(doomed.address);
        const auto socket = client->NewSocket();
        replies = {client->LinkDeviceAsync(ada.session, "a-second-device"), socket->ConnectAsync(ada.session),
                   socket->PingAsync(),
                   doomed.network.Download(fmt::format("http://localhost:{}", silent.port), folder / "x")};
    }
    for (const auto& reply : replies) {
        // Checked first, since asking for the outcome of an unresolved reply could wait for ever.
        ASSERT_TRUE(reply.IsReady());
        EXPECT_NE(OutcomeOf(reply), "ok");
    }
}

TEST_F(BackendClient, AMalformedOrOversizedReplyIsAnError) {
    // Gives no length, so the body runs until the connection closes.
    const auto ok = [](const std::string& body) { return "HTTP/1.1 200 OK\r\n\r\n" + body; };
    // Raw replies and their outcomes. The chunked one is split inside its JSON, into 8 and then
    // 0xb = 11 bytes, and must be joined before parsing. A huge declared length is refused though
    // two bytes follow, and 9 << 20 is 9 MiB of real body. The 100,000 nested brackets are
    // well-formed, yet too deep to be accepted.
    const std::pair<std::string, std::string> cases[] = {
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: "
         "chunked\r\n\r\n8\r\n{\"user\":\r\nb\r\n{\"id\":\"a\"}}\r\n0\r\n\r\n",
         "ok"},
        {"garbage\r\n\r\n", "bad version"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n{}", "partial message"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n{}", "body limit exceeded"},
        {ok(std::string(9 << 20, ' ')), "body limit exceeded"},
        {"HTTP/1.1 502 Bad Gateway\r\n\r\n<html>", "502: HTTP status 502"},
        {ok("[]"), "the reply is not a JSON object"},
        {ok("{\"user\":" + std::string(100000, '[') + std::string(100000, ']') + "}"),
         "the reply is not a JSON object"},
        {ok(R"({"user":{"id":5}})"), "\"id\" must be a text"},
        {ok("{}"), "the reply lacks \"id\""},
    };
    for (const auto& [reply, outcome] : cases) {
        const FakeServer fake([&](Tcp& connection) {
            connection.Read();
            connection.Write(reply);
        });
        const auto client = players.backend.NewClient({"http", "127.0.0.1", fake.port, "key"});
        EXPECT_EQ(OutcomeOf(client->GetAccountAsync(ada.session)), outcome);
    }
}

}  // namespace
}  // namespace dizava
