/*
 * Holds the chat to its two limits: a player's budget of ten messages, refilled by one a second,
 * and a channel's history of a hundred. Replies are turned into text, "ok" or the server's
 * refusal, so that a run of messages can be compared with a list. Steps that depend on exact time
 * move the backend's clock, which an outside server does not allow, so they are left out there. As
 * one player can send only ten at once, filling a channel takes many players.
 */
#include <set>

#include "backend/fixture.hpp"

namespace dizava {
namespace {

using namespace nakama;
using ChatLimits = AnyServerTest;

const std::string tooFast = "400: Çok hızlı yazıyorsun. Biraz bekleyip yeniden dene.";

std::string Outcome(const Reply<ChannelMessageAck>& reply) {
    return OutcomeOf(reply);
}

/// The outcomes of so many messages, each sent once the one before is answered.
std::vector<std::string> SayInTurn(TestPlayer& player, int count) {
    std::vector<std::string> outcomes;
    for (int i = 0; i < count; ++i)
        outcomes.push_back(OutcomeOf([&] { player.Say("Mesaj " + std::to_string(i)); }));
    return outcomes;
}

std::vector<std::string> Repeated(const std::string& outcome, int count) {
    return std::vector<std::string>(count, outcome);
}

// Only messages with code 0 count, which leaves out notices such as those of a join. A text
// without "mc" becomes an empty string.
std::vector<std::string> TextsOf(const std::vector<ChannelMessage>& messages) {
    std::vector<std::string> texts;
    for (const ChannelMessage& message : messages)
        if (message.Code == 0) texts.push_back(json::parse(message.Content).value("mc", ""));
    return texts;
}

/// The ids of the channel's history, read from either end.
std::set<std::string> HistoryIds(TestBackend& backend, const TestPlayer& reader, const std::string& channel,
                                 bool oldestFirst) {
    // A channel that held more than a hundred messages would give different sets from its two
    // ends, which is what the callers compare.
    const std::string target =
        "/v2/channel/" + channel + "?limit=100&forward=" + (oldestFirst ? "true" : "false");
    const HttpResult result = RawRequest(backend.players.network, backend.players.address.port, "GET", target,
                                         BearerOf(reader), "");
    std::set<std::string> ids;
    // A reply without "messages" gives an empty set instead of an exception.
    for (const json& message : json::parse(result.body).value("messages", json::array()))
        ids.insert(message.value("message_id", ""));
    return ids;
}

TEST_P(ChatLimits, ABurstOfTenGoesAndThenOneASecond) {
    const std::string team = ada.CreateTeam(players.TeamName("Sohbet"));
    bora.JoinTeam(team);
    ada.JoinChat(team);
    bora.JoinChat(team);
    // Throws away what came before the burst.
    bora.TakeMessages();

    std::vector<std::string> expected = Repeated("ok", 10);
    expected.push_back(tooFast);
    EXPECT_EQ(SayInTurn(ada, 11), expected);
    EXPECT_EQ(TextsOf(bora.TakeMessages()).size(), 10u) << "a refused message reaches nobody";
    EXPECT_EQ(OutcomeOf([&] { bora.Say("Benim sıram"); }), "ok") << "each player has a budget of their own";
    if (IsOutside()) return;  // the rest needs the clock set at will

    // One second buys one message: the first goes and the second is refused.
    clock.Advance(1);
    EXPECT_EQ(SayInTurn(ada, 2), (std::vector<std::string>{"ok", tooFast}));
    // Half a second buys half a message, which is not enough to send one.
    clock.Advance(0.5);
    EXPECT_EQ(SayInTurn(ada, 1), (std::vector<std::string>{tooFast}));
    // An hour would be worth 3600 messages, but the budget stops at ten, so the eleventh is
    // refused again.
    clock.Advance(3600);
    EXPECT_EQ(SayInTurn(ada, 11), expected) << "the budget holds no more than a burst however long one waits";
}

/// A clock that steps back an hour gives nobody more messages, and holds nobody back for the hour.
TEST_P(ChatLimits, AClockThatStepsBackNeitherFillsNorStallsTheBudget) {
    SKIP_ON_OUTSIDE_SERVER("a clock to set");
    const std::string team = ada.CreateTeam(players.TeamName("Saat"));
    ada.JoinChat(team);
    std::vector<std::string> expected = Repeated("ok", 10);
    expected.push_back(tooFast);
    EXPECT_EQ(SayInTurn(ada, 11), expected);

    // The budget is empty at this point, so a message that passed could only come from the step
    // itself.
    clock.SetUtcNow(clock.UtcNow().AddSeconds(-3600));
    EXPECT_EQ(SayInTurn(ada, 1), (std::vector<std::string>{tooFast})) << "the step back brings no burst";
    // One second after the step already buys a message: the refill counts from the new time and
    // does not wait until the old one is reached again.
    clock.Advance(1);
    EXPECT_EQ(SayInTurn(ada, 2), (std::vector<std::string>{"ok", tooFast}));
    clock.Advance(10);
    EXPECT_EQ(SayInTurn(ada, 11), expected);
}

TEST_P(ChatLimits, ParallelMessagesOfAPlayersSocketsSpendOneBudget) {
    const std::string team = ada.CreateTeam(players.TeamName("Kalabalık"));
    const std::string channel = ada.JoinChat(team).Id;
    std::vector<std::unique_ptr<Socket>> sockets;
    // With the player's own socket this makes four for one session, and ten rounds over them make
    // 40 messages for a budget of ten.
    for (int i = 0; i < 3; ++i) {
        sockets.push_back(ada.client->NewSocket());
        sockets.back()->ConnectAsync(ada.session).Get();
        sockets.back()->JoinGroupChatAsync(team).Get();
    }
    std::vector<Reply<ChannelMessageAck>> replies;
    // The replies are gathered without waiting for them, so that the calls overlap on the server.
    for (int i = 0; i < 10; ++i) {
        replies.push_back(ada.Socket().WriteChatMessageAsync(channel, R"({"mc":"hızlı"})"));
        for (const auto& socket : sockets)
            replies.push_back(socket->WriteChatMessageAsync(channel, R"({"mc":"hızlı"})"));
    }
    int sent = 0;
    for (const auto& reply : replies) {
        const std::string outcome = Outcome(reply);
        sent += outcome == "ok";
        // Calls that keep meeting others' writes give up, which refuses them too.
        EXPECT_THAT(outcome, testing::AnyOf("ok", tooFast, "400: Sunucu meşgul"));
    }
    EXPECT_GE(sent, 1);
    EXPECT_LE(sent, 10);
    // The upper bound holds for either server; only the local one must also use up the whole
    // budget.
    if (!IsOutside()) EXPECT_EQ(sent, 10);
    // Checks the replies against the history: each accepted message is stored once and no refused
    // one is.
    EXPECT_EQ(TextsOf(ada.client->ListChannelMessagesAsync(ada.session, channel, 100).Get()).size(),
              static_cast<size_t>(sent));
}

TEST_P(ChatLimits, AChannelKeepsItsNewestHundredMessages) {
    const std::string team = ada.CreateTeam(players.TeamName("Geveze"));
    // Three players and nine more, with ten messages each, make 120, which is past the hundred.
    std::vector<TestPlayer*> talkers{&ada, &bora, &cem};
    for (int i = 0; i < 9; ++i) talkers.push_back(&players.Add("Konuşkan" + std::to_string(i)));
    std::vector<TestPlayer*> latecomers;
    // They join before the talking starts but stay silent, so their budgets are untouched when
    // they write into the full history below.
    for (int i = 0; i < 8; ++i) {
        latecomers.push_back(&players.Add("Geç" + std::to_string(i)));
        latecomers.back()->JoinTeam(team);
        latecomers.back()->JoinChat(team);
    }
    std::string channel, last;
    for (TestPlayer* talker : talkers) {
        if (talker != &ada) talker->JoinTeam(team);
        channel = talker->JoinChat(team).Id;
        // Ends up as the id of the last talker's tenth message, the newest in the channel, which
        // trimming must not remove.
        for (int i = 0; i < 10; ++i) last = talker->Say("Söz " + std::to_string(i));
    }
    // 139 messages with the notices of the joins: the oldest are gone, so both ends of the history are the
    // same hundred.
    const std::set<std::string> newest = HistoryIds(*this, ada, channel, false);
    // The ids form a set, so 100 means a hundred different messages.
    EXPECT_EQ(newest.size(), 100u);
    EXPECT_EQ(HistoryIds(*this, ada, channel, true), newest);
    EXPECT_TRUE(newest.contains(last));

    // Teammates who write at once make room in the same full history.
    std::vector<Reply<ChannelMessageAck>> replies;
    for (TestPlayer* latecomer : latecomers)
        replies.push_back(latecomer->Socket().WriteChatMessageAsync(channel, R"({"mc":"Biz de varız"})"));
    for (const auto& reply : replies) EXPECT_EQ(Outcome(reply), "ok");
}

TEST_P(ChatLimits, ATeamOfFiftyChattingAsPeopleDoIsNeverRefused) {
    SKIP_ON_OUTSIDE_SERVER("a clock that a test may run two minutes on");
    const std::string team = ada.CreateTeam("Elli Kişi");
    std::vector<TestPlayer*> members{&ada, &bora, &cem};
    while (members.size() < 50) members.push_back(&players.Add("Üye" + std::to_string(members.size())));
    for (TestPlayer* member : members) {
        // The founder is in the team already and only joins the chat.
        if (member != &ada) member->JoinTeam(team);
        member->JoinChat(team);
    }
    // Clears the notices of the joins, so that the count at the end is of written messages alone.
    ada.TakeMessages();

    // Everyone writes every few seconds, now and then three lines at once, and Bora asks for help after one.
    int sent = 0;
    // The first member has 50 turns in these 150 seconds, eight of them with three lines, which
    // makes 66 messages. That is far beyond a burst of ten, so they pass only because the budget
    // refills.
    for (int second = 0; second < 150; ++second) {
        for (size_t i = 0; i < members.size(); ++i) {
            // Each member has a turn every third second, shifted by their place: the first at 0, 3
            // and 6, the third at 1, 4 and 7.
            if ((second + i) % 3 != 0) continue;
            // Three turns in twenty have three lines; for the first member they come at seconds 0,
            // 21 and 42. That averages 1.3 lines in three seconds, well under the refill.
            const int lines = (second + i * 7) % 20 < 3 ? 3 : 1;
            for (int line = 0; line < lines; ++line, ++sent)
                ASSERT_EQ(OutcomeOf([&] { members[i]->Say("Selam"); }), "ok") << i << " at " << second;
            if (members[i] == &bora && second == 99) {
                ++sent;
                const json content{{"mc", bora.id + " requested help"}, {"request_help", "?"}};
                const auto written =
                    bora.Socket().WriteChatMessageAsync(bora.JoinChat(team).Id, content.dump());
                EXPECT_EQ(Outcome(written), "ok");
                EXPECT_EQ(bora.Rpc("rpc_make_user_help_request",
                                   {{"group_id", team}, {"message_id", written.Get().MessageId}})["user_id"],
                          bora.id);
            }
        }
        // Time moves only here, so all who write in one round do so at the same moment.
        clock.Advance(1);
    }
    // The reader gets her own lines back too, so the total covers all members and shows that none
    // was lost on the way.
    EXPECT_EQ(ada.TakeMessages().size(), static_cast<size_t>(sent));
}

INSTANTIATE_TEST_SUITE_P(Local, ChatLimits, testing::Values(Where::Local));
INSTANTIATE_TEST_SUITE_P(Outside, ChatLimits, testing::Values(Where::Outside));

}  // namespace
}  // namespace dizava
