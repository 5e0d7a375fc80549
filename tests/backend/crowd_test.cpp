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

INSTANTIATE_TEST_SUITE_P(Local, TeamCrowds, testing::Values(Where::Local));
INSTANTIATE_TEST_SUITE_P(Outside, TeamCrowds, testing::Values(Where::Outside));

}  // namespace
}  // namespace dizava
