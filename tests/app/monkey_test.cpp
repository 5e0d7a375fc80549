#include "support/driver/monkey.hpp"

#include "gameplay/shortcuts.hpp"
#include "platform/desktop/net/transport.hpp"
#include "support/basics/test_setting.hpp"
#include "support/game/online_test.hpp"
#include "support/game/teammates.hpp"

namespace dizava {
namespace {

const DateTime roundEnd = DateTime::From(2026, 3, 7, 21), resultsEnd = roundEnd.AddSeconds(24 * 3600),
               nextRound = DateTime::From(2026, 3, 9);

struct Start {
    const char* name;
    int completedLevels;
    /// The other players are there, and the player is in their team or in the tournament.
    bool hasCompany = false, inTeam = false, inTournament = false;
    /// The run begins some minutes before this change of the tournament's phase, so that it may come
    /// meanwhile.
    std::optional<DateTime> shortlyBefore;
};

const Start starts[] = {
    {"New", 0},
    {"After9Levels", 9},
    {"After54Levels", 54, true},
    {"After647Levels", 647},
    {.name = "InATeam", .completedLevels = 60, .hasCompany = true, .inTeam = true},
    {.name = "InATournament",
     .completedLevels = 20,
     .hasCompany = true,
     .inTournament = true,
     .shortlyBefore = roundEnd},
    {.name = "WithARewardWaiting",
     .completedLevels = 20,
     .hasCompany = true,
     .inTournament = true,
     .shortlyBefore = resultsEnd},
    {.name = "BetweenTournaments", .completedLevels = 20, .hasCompany = true, .shortlyBefore = nextRound},
};

class Abuse : public OnlineTest, public testing::WithParamInterface<std::tuple<Start, int>> {
protected:
    void Begin() {
        options.seed = seed;
        if (start.hasCompany) others.emplace(backend.players, seed);
        if (start.completedLevels == 0) return void(Launch());

        LaunchOnline(start.completedLevels, seed % 4 == 0 ? 30 : 3000);
        if (start.inTeam) RpcAsGame("rcp_join_group", {{"teamId", others->TeamId()}});
        if (start.inTournament) RpcAsGame("run_tournament_join_logic", {{"tournamentScore", 50}});
        const int lead = game->random.Range(30, 900);
        Quit();
        for (int deeds = 0; others && deeds < 30; ++deeds) others->Act();
        if (start.shortlyBefore) backend.clock.Advance(*start.shortlyBefore - backend.clock.UtcNow() - lead);
        Launch();
    }

    /// Left to itself, the monkey would stay in the menus, and seldom see a level end or the screens that a
    /// start is about.
    void Lure() {
        if (game->random.Chance(0.01f)) return Play().ReachLevel();
        if (CanSwipe() && game->random.Chance(0.03f)) return Play().SolveLevel();
        const char* button = start.inTeam ? "TeamButton" : start.shortlyBefore ? "TournamentButton" : "";
        if (*button && game->random.Chance(0.3f) && game->CanTap(button)) game->Tap(button);
    }

    const Start start = std::get<0>(GetParam());
    const int seed = std::get<1>(GetParam());
    std::optional<Teammates> others;
};

TEST_P(Abuse, LeavesALevelThatCanBeCompleted) {
    Begin();
    Monkey(*game, TestSetting("STEPS", 800), [&] {
        if (others && game->random.Chance(0.05f)) others->Act();
        Lure();
    });
    Play().Play(1);
    game->WaitUntil(
        "the Back key to work",
        [&] {
            Play().ReachLevel();
            game->Back();
            return ScreenManager().ActiveScreen() != Screens::Gameplayscreen;
        },
        5);
    // The chains that follow a login end, by design, with the failure of a call.
    EXPECT_THAT(log.TakeUnhandled(), testing::Each(testing::StrEq(networkDown)));
}

auto Seeds() {
    const int first = TestSetting("SEED", 1);
    return testing::Range(first, first + TestSetting("RUNS", 1));
}

INSTANTIATE_TEST_SUITE_P(Monkey, Abuse, testing::Combine(testing::ValuesIn(starts), Seeds()),
                         [](const auto& run) {
                             return std::string(std::get<0>(run.param).name) + "Seed" +
                                    std::to_string(std::get<1>(run.param));
                         });

}  // namespace
}  // namespace dizava
