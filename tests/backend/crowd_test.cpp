/*
 * Checks that many players, or one player repeating an action, cannot crowd out what others need:
 * written messages in a chat's history, important notifications, and teammates' presence events.
 * Each test creates a team, repeats the action far past its bound, then counts what was kept or
 * delivered. The tests run against a local and an outside server; the steps that set the clock run
 * on the local one alone.
 */
#include <fmt/format.h>

#include "backend/fixture.hpp"

namespace dizava {
namespace {

using namespace nakama;
using TeamCrowds = AnyServerTest;

// A chat message without the "mc" field gives an empty word, so it shows up as a mismatch and is
// not passed over.
std::vector<std::string> WordsOf(const std::vector<ChannelMessage>& messages) {
    std::vector<std::string> words;
    for (const ChannelMessage& message : messages)
        if (message.Code == MessageCode::Chat) words.push_back(json::parse(message.Content).value("mc", ""));
    return words;
}

// Counts all that WordsOf leaves out, so the two together account for the whole list.
size_t NoticesIn(const std::vector<ChannelMessage>& messages) {
    return std::ranges::count_if(messages,
                                 [](const ChannelMessage& m) { return m.Code != MessageCode::Chat; });
}

std::vector<int> CodesOf(const std::vector<Notification>& notifications) {
    return Each(notifications, &Notification::Code);
}

TEST_P(TeamCrowds, ComingAndGoingLeavesWhatTheMembersWroteAmongTheMessagesThatTheGameReads) {
    const std::string team = ada.CreateTeam(players.TeamName("Kapı"));
    bora.JoinTeam(team);
    const std::string channel = ada.JoinChat(team).Id;
    bora.JoinChat(team);
    std::vector<std::string> words;
    for (int i = 0; i < 5; ++i) {
        words.push_back("Söz " + std::to_string(i));
        (i % 2 == 0 ? ada : bora).Say(words.back());
    }

    // 60 rounds are 120 comings and goings. With a notice kept for each, the page of 100 read
    // below would have no room for the five words written before them.
    for (int i = 0; i < 60; ++i) {
        cem.JoinTeam(team);
        cem.LeaveTeam(team);
    }
    const auto newest = ada.client->ListChannelMessagesAsync(ada.session, channel, 100).Get();
    EXPECT_THAT(WordsOf(newest), testing::UnorderedElementsAreArray(words));
    EXPECT_GE(NoticesIn(newest), 1u) << "the newest notices stay";
    EXPECT_LE(NoticesIn(newest), 10u);

    // The next message's room, which the outside server makes, takes nothing that the members wrote either.
    words.push_back("Son söz");
    bora.Say(words.back());
    EXPECT_THAT(WordsOf(ada.client->ListChannelMessagesAsync(ada.session, channel, 100).Get()),
                testing::UnorderedElementsAreArray(words));
}

TEST_P(TeamCrowds, ACrowdAskingForHelpBuriesNoNotificationThatMatters) {
    const std::string team = ada.CreateTeam(players.TeamName("Yardım"));
    bora.JoinTeam(team);
    // Opened for its effect: the socket has to be there before the requests, or they would not be
    // received live.
    bora.Socket();
    int asked = 0;
    // The number names the stranger and then, raised in the same step, makes the message id, so
    // that no two requests share one: the eleventh ends in 00000000000a.
    const auto askAndGo = [&] {
        TestPlayer& stranger = players.Add("Kalabalık" + std::to_string(asked));
        stranger.JoinTeam(team);
        stranger.Rpc(
            "rpc_make_user_help_request",
            {{"group_id", team}, {"message_id", fmt::format("00000000-0000-4000-8000-{:012x}", asked++)}});
        stranger.LeaveTeam(team);
    };
    const auto stored = [&] {
        return CodesOf(bora.client->ListNotificationsAsync(bora.session, 100, "").Get().Notifications);
    };
    while (asked < 110) askAndGo();
    // Leaving after the crowd makes Bora the leader, with code 52. Were all 110 requests kept, a
    // page of 100 could not hold them and this one too.
    ada.LeaveTeam(team);

    const auto live = CodesOf(bora.TakeNotifications());
    EXPECT_EQ(std::ranges::count(live, 70), asked) << "every request of help still reaches the sockets";
    EXPECT_EQ(std::ranges::count(live, 52), 1);
    EXPECT_EQ(std::ranges::count(stored(), 52), 1) << "being made leader is among the notifications replayed";
    EXPECT_EQ(std::ranges::count(stored(), 70), 10);

    // Entering the chat replays them, after which the next ones are kept again.
    bora.JoinChat(team);
    askAndGo();
    // The 10 kept before are still stored, and the new request joins them.
    EXPECT_EQ(std::ranges::count(stored(), 70), 11);
}

TEST_P(TeamCrowds, EnteringAndLeavingTheChatOverAndOverTellsTeammatesWithinBounds) {
    const std::string team = ada.CreateTeam(players.TeamName("Gelgit"));
    bora.JoinTeam(team);
    ada.JoinChat(team);
    // Ada's count of presences starts from nothing after this.
    ada.TakePresenceEvents();

    std::vector<std::string> outcomes;
    for (int i = 0; i < 500; ++i) {
        // A refused join throws before the leave, so a failed round sends nothing more.
        outcomes.push_back(OutcomeOf([&] {
            const Channel channel = bora.Socket().JoinGroupChatAsync(team).Get();
            bora.Socket().LeaveChatAsync(channel).Get();
        }));
    }
    // The outside server's clock runs on while they are sent, which may bring one more.
    const auto entered = static_cast<size_t>(std::ranges::count(outcomes, "ok"));
    // The bool adds one to the expected count only when the outside server let in exactly 11.
    EXPECT_EQ(entered, 10u + (IsOutside() && entered == 11));
    EXPECT_EQ(outcomes.back(), "400: Sohbete çok sık girip çıkıyorsun. Biraz bekleyip yeniden dene.");
    size_t presences = 0;
    for (const ChannelPresenceEvent& event : ada.TakePresenceEvents())
        presences += event.Joins.size() + event.Leaves.size();
    // Each entry is one join and one leave: 10 entries make 20 presences.
    EXPECT_EQ(presences, 2 * entered) << "a refused entry tells nobody";
    if (IsOutside()) return;  // the rest needs the clock set at will

    // Five seconds earn one entry, so the second attempt fails.
    clock.Advance(5);
    EXPECT_EQ(OutcomeOf([&] { bora.JoinChat(team); }), "ok");
    EXPECT_NE(OutcomeOf([&] { bora.JoinChat(team); }), "ok");
    // An hour would earn 720 entries at that rate, but the budget stops at 10.
    clock.Advance(3600);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(OutcomeOf([&] { bora.JoinChat(team); }), "ok") << i;
    EXPECT_NE(OutcomeOf([&] { bora.JoinChat(team); }), "ok") << "waiting banks no more than a burst";

    // A clock that steps back gives nothing, and what is left is still there.
    clock.Advance(25);
    EXPECT_EQ(OutcomeOf([&] { bora.JoinChat(team); }), "ok");
    clock.SetUtcNow(clock.UtcNow().AddSeconds(-3600));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(OutcomeOf([&] { bora.JoinChat(team); }), "ok") << i;
    EXPECT_NE(OutcomeOf([&] { bora.JoinChat(team); }), "ok");
    // Earning goes on from the earlier time: five seconds are enough, without first making up the
    // lost hour.
    clock.Advance(5);
    EXPECT_EQ(OutcomeOf([&] { bora.JoinChat(team); }), "ok")
        << "the budget fills from the time that it shows";

    // Nor does it refuse a player who has spent the budget for the length of the step.
    EXPECT_NE(OutcomeOf([&] { bora.JoinChat(team); }), "ok");
    // The same step with nothing left: it earns no entry, and the wait afterwards is five seconds,
    // not 3,605.
    clock.SetUtcNow(clock.UtcNow().AddSeconds(-3600));
    EXPECT_NE(OutcomeOf([&] { bora.JoinChat(team); }), "ok");
    clock.Advance(5);
    EXPECT_EQ(OutcomeOf([&] { bora.JoinChat(team); }), "ok");
}

INSTANTIATE_TEST_SUITE_P(Local, TeamCrowds, testing::Values(Where::Local));
INSTANTIATE_TEST_SUITE_P(Outside, TeamCrowds, testing::Values(Where::Outside));

}  // namespace
}  // namespace dizava
