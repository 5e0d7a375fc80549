/*
 * Runs the progress store in a scene of its own and checks what it keeps across restarts, how it
 * repairs or discards bad saved data, and how completing levels moves its counters. Restart builds
 * a new game from the same options, so only what reached the preferences carries over. Several
 * tests write raw preference entries behind the store's back and then look at what it makes of
 * them.
 */
#include <fstream>

#include "platform/standin/recorded_analytics.hpp"
#include "progress/envelope.hpp"
#include "progress/game_data_controller.hpp"
#include "support/game/game_test.hpp"

namespace dizava {
namespace {

using testing::ElementsAre;

GameDataController& Store() {
    // Looked up on each call, because a restart replaces the instance and a kept reference would
    // dangle.
    return *GameDataController::instance;
}

/// Coins, score, current level and completed levels.
std::vector<int> Counters() {
    return {Store().credit(), Store().score(), Store().currentPuzzleIndex(), Store().highestPuzzleIndex()};
}

/// The progress store on its own, so that no screen changes what it holds.
class StoreTest : public GameTest {
protected:
    void SetUp() override { Restart(); }

    void Restart(const std::filesystem::path& levels = AssetsFolder() / "GameData") {
        // emplace destroys the running game before it constructs the next, so two never share the
        // preferences.
        game.emplace(options);
        game->GetEngine().DefineScene(
            "Store", [levels](Node& root) { root.AddChild("Store").Add<GameDataController>(levels); });
        game->GetEngine().LoadScene("Store");
        game->Frame();
    }

    static void SetCounters(int credit, int score, int current, int highest) {
        Store().setCredit(credit);
        Store().setScore(score);
        Store().setCurrentPuzzleIndex(current);
        Store().setHighestPuzzleIndex(highest);
    }
};

TEST_F(StoreTest, CountersStartAtTheirDefaultsAndSurviveARestart) {
    EXPECT_THAT(Counters(), ElementsAre(200, 0, 0, 0));
    // Four different values, so that counters stored under each other's names would show.
    SetCounters(35, 1200, 3, 7);
    Restart();
    EXPECT_THAT(Counters(), ElementsAre(35, 1200, 3, 7));
}

TEST_F(StoreTest, ADamagedCounterTakesItsDefaultAlone) {
    SetCounters(35, 1200, 3, 7);
    // Writes over the entry directly, so the store finds text that is no envelope under the right
    // name.
    Prefs().SetString(PlayerPrefsExtensions::StoredKey("CreditNew"), "garbage");
    Restart();
    EXPECT_THAT(Counters(), ElementsAre(200, 1200, 3, 7));
    // The unreadable text is kept under a plain name instead of being lost when the default
    // replaces it.
    EXPECT_EQ(Prefs().GetString("CreditNewDamaged"), "garbage");
}

TEST_F(StoreTest, ACounterOutOfAllProportionIsBroughtIntoRange) {
    // After the restart both negatives become 0 and the largest int becomes a thousand million,
    // while the 3, already in range, stays.
    SetCounters(-5, 2'147'483'647, 3, -1);
    Restart();
    EXPECT_THAT(Counters(), ElementsAre(0, 1'000'000'000, 3, 0));
}

TEST_F(StoreTest, CompletingALevelAdvancesAndReportsEachMilestoneOnce) {
    const int all = Store().LevelCount();
    // The last two columns are running totals, since one recorder serves all the rows. Completing
    // index 8 is the ninth level and index 53 the fifty-fourth. In the third row an old level is
    // replayed: the current index moves from 2 to 3, but the highest stays 9 and nothing is
    // reported again. After the last level the current index wraps to 0 while the highest equals
    // the level count.
    const struct {
        int current, highest, nextCurrent, nextHighest, ninth, fiftyFourth;
    } cases[] = {{7, 7, 8, 8, 0, 0},
                 {8, 8, 9, 9, 1, 0},
                 {2, 9, 3, 9, 1, 0},
                 {53, 53, 54, 54, 1, 1},
                 {all - 1, all - 1, 0, all, 1, 1},
                 {0, all, 1, all, 1, 1}};
    for (const auto& step : cases) {
        SetCounters(0, 0, step.current, step.highest);
        Store().IncreaseCurrentPuzzleIndex();
        EXPECT_THAT(Counters(), ElementsAre(0, 0, step.nextCurrent, step.nextHighest));
        EXPECT_EQ(Service<RecordedAnalytics>().Count("ce_level_complete_9"), step.ninth);
        EXPECT_EQ(Service<RecordedAnalytics>().Count("ce_level_complete_54"), step.fiftyFourth);
        EXPECT_EQ(Store().WarnTeamLevel(), step.fiftyFourth == 0);
    }
}

TEST_F(StoreTest, FindsLevelsAndFallsBackOnTheFirst) {
    // A copy, so the letter added below leaves the store's own list alone; the altered puzzle then
    // matches no level and gives -1.
    Puzzle tenth = Store().puzzleList[9];
    EXPECT_EQ(Store().getPuzzleIndex(tenth), 9);
    EXPECT_EQ(Store().getPuzzles(tenth.puzzleLevel).size(), 9u);
    tenth.LettersInPuzzle += "A";
    EXPECT_EQ(Store().getPuzzleIndex(tenth), -1);

    // One past the last level, where a player stands with nothing left to play. The first level is
    // served, and the index reads 0 afterwards.
    Store().setCurrentPuzzleIndex(Store().LevelCount());
    EXPECT_EQ(Store().getCurrentPuzzle(), Store().puzzleList[0]);
    EXPECT_EQ(Store().currentPuzzleIndex(), 0);
}

TEST_F(StoreTest, AnUnfinishedLevelSurvivesARestartUntilItIsReset) {
    const LevelState state{{0, 1}, {"ÇAY", "IŞIK"}, 12, 3};
    Store().setCurrentPuzzleIndex(20);
    // The two lists pair up by position: letters 0 and 1 of word 2 have been hinted.
    Store().HintWordIndexes = {2, 2};
    Store().HintWordCharcterIndexes = {0, 1};
    Store().SetPuzzleState(state);
    // Moves the counter away from the saved level, to show that reading the state back returns the
    // game to level 20.
    Store().setCurrentPuzzleIndex(4);
    Restart();
    EXPECT_EQ(Prefs().GetString("PuzzleExtraWord"), "ÇAY,IŞIK");
    EXPECT_EQ(Store().GetPuzzleState(), state);
    EXPECT_EQ(Store().currentPuzzleIndex(), 20);
    EXPECT_THAT(Store().HintWordCharcterIndexes, ElementsAre(0, 1));

    Store().ResetPuzzleState();
    Restart();
    EXPECT_FALSE(Store().GetPuzzleState());
}

TEST_F(StoreTest, ASenselessSavedLevelIsDiscardedAndTheCountersStay) {
    // The rows cover a level index below and just past the range, a found word that is no number
    // or does not exist, a hinted word or letter that does not exist, and hint lists of unequal
    // length. The first uses -2 because -1 already means that nothing is saved.
    const struct {
        int index;
        const char *found, *hintWords, *hintLetters;
    } cases[] = {{-2, "", "", ""},   {Store().LevelCount(), "", "", ""},
                 {0, "0,x", "", ""}, {0, "99", "", ""},
                 {0, "", "99", "0"}, {0, "", "0", "99"},
                 {0, "", "0", "-1"}, {0, "", "0,1", "0"}};
    SetCounters(35, 1200, 3, 7);
    for (const auto& saved : cases) {
        Prefs().SetInt("PuzzleIndexToSave", saved.index);
        Prefs().SetString("PuzzleWordIndexes", saved.found);
        Prefs().SetString("HintWordIndexes", saved.hintWords);
        Prefs().SetString("HintWordCharcterIndexes", saved.hintLetters);
        // Reading is what discards the record, so the checks below must come after it. The pointer
        // difference prints the number of the failing row.
        EXPECT_FALSE(Store().GetPuzzleState()) << &saved - cases;
        EXPECT_EQ(Prefs().GetInt("PuzzleIndexToSave"), -1);
        EXPECT_THAT(Counters(), ElementsAre(35, 1200, 3, 7));
    }
}

TEST_F(StoreTest, AMalformedLevelRecordStopsTheGameAndTouchesNothing) {
    SetCounters(35, 1200, 3, 7);
    Store().SetPuzzleState({.foundWords = {0}});
    Quit();
    // Read after quitting, so that whatever a shutdown writes is already in the file.
    const auto before = ReadFile(folder / "preferences.json");
    const TempFolder levels;
    // The temporary stream closes at the end of this statement, so the broken record is on disk
    // before the restart reads it.
    std::ofstream(levels / "1.json") << "{";
    EXPECT_THAT([&] { Restart(levels.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("1.json")));
    // Ends the half-started game first, so a save made on its way out would show in the comparison
    // too.
    Quit();
    EXPECT_EQ(ReadFile(folder / "preferences.json"), before);
}

TEST_F(StoreTest, HintsAreGivenOnceAndRatingIsOfferedUntilRefused) {
    SetCounters(0, 0, 2, 2);
    // Asking too early must not use up the hint: the same call still has to give true in the first
    // pass below.
    EXPECT_FALSE(Store().isFirstTimeDictionaryInformPnael());
    EXPECT_FALSE(Store().isTimeToOpenRatePanel());
    SetCounters(0, 0, 4, 3);
    for (const bool first : {true, false}) {
        EXPECT_EQ(Store().isFirstTimeDictionaryInformPnael(), first);
        EXPECT_EQ(Store().isFirstTimeBonusWord(), first);
        EXPECT_EQ(Store().isFirstTimeExtraWord(), first);
        EXPECT_EQ(Store().isTimeToOpenRatePanel(), first);
        // Writing 0 is the refusal. It comes at the end of the first pass, so only the second one
        // finds the rating panel withheld.
        Prefs().SetInt("DontAskAgainRatePanel", 0);
    }
}

TEST_F(StoreTest, ComingBackInAnotherMonthReloadsTheGame) {
    SetCounters(35, 1200, 7, 7);
    // The first resume stays in March and keeps the scene; the second lands in April and goes to
    // the loader.
    for (const auto& [month, scene] : {std::pair{3, "Store"}, {4, "Loader"}}) {
        game->Pause();
        game->GetClock().SetUtcNow(DateTime::From(2026, month, 30));
        game->Resume();
        EXPECT_EQ(game->GetEngine().SceneName(), scene);
    }
    // Read through the static class, as the loader scene need not hold a store instance.
    EXPECT_EQ(StaticGameDataController::highestPuzzleIndex(), 7);
    // Gives the loader time to bring up a scene with a store, which Counters needs.
    game->Wait(1.5);
    EXPECT_THAT(Counters(), ElementsAre(35, 1200, 7, 7));
}

}  // namespace
}  // namespace dizava
