#include <fmt/format.h>

#include "backend/fixture.hpp"

namespace dizava {
namespace {

using namespace nakama;
using TeamCrowds = AnyServerTest;

std::vector<std::string> WordsOf(const std::vector<ChannelMessage>& messages) {
    std::vector<std::string> words;
    for (const ChannelMessage& message : messages)
        if (message.Code == MessageCode::Chat) words.push_back(json::parse(message.Content).value("mc", ""));
    return words;
}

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
    bora.Socket();
    int asked = 0;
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
    ada.LeaveTeam(team);

    const auto live = CodesOf(bora.TakeNotifications());
    EXPECT_EQ(std::ranges::count(live, 70), asked) << "every request of help still reaches the sockets";
    EXPECT_EQ(std::ranges::count(live, 52), 1);
    EXPECT_EQ(std::ranges::count(stored(), 52), 1) << "being made leader is among the notifications replayed";
    EXPECT_EQ(std::ranges::count(stored(), 70), 10);

    // Entering the chat replays them, after which the next ones are kept again.
    bora.JoinChat(team);
    askAndGo();
    EXPECT_EQ(std::ranges::count(stored(), 70), 11);
}

INSTANTIATE_TEST_SUITE_P(Local, TeamCrowds, testing::Values(Where::Local));
INSTANTIATE_TEST_SUITE_P(Outside, TeamCrowds, testing::Values(Where::Outside));

}  // namespace
}  // namespace dizava
