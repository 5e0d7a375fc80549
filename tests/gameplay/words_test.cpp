/*
 * Plays whole levels by swiping and checks that words, letters, points and coins are counted
 * exactly once, also across restarts, replays and overlapping actions. The tests open a level with
 * OpenLevel, pick their words from its record and compare the live LevelManager with the stored
 * progress. Expected sums are built from word lengths, so they hold for whichever level was
 * picked. Values needed after the level changes are copied first.
 */
#include "engine/button.hpp"
#include "engine/text.hpp"
#include "gameplay/letter_wheel.hpp"
#include "gameplay/level_test.hpp"
#include "services/remote_config_controller.hpp"

namespace dizava {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Words = LevelTest;

TEST_F(Words, AWholeLevelPaysItsLettersItsBonusWordAndItsExtraWords) {
    OpenLevel();
    // A copy, because Level() names the next level by the time the score is checked.
    const Puzzle level = Level();
    const auto [first, second] = Crossing();
    const std::string extra = ExtraWord();
    const int bonusCoins = Length(BonusWord().word);

    // The wheel's letters in the order of the record must score nothing.
    Swipe(level.LettersInPuzzle);
    EXPECT_EQ(LevelManager::instance->LevelPoint, 0);
    // The second round swipes words already found, which must add neither points nor coins.
    for (int twice = 0; twice < 2; ++twice) {
        Swipe(extra);
        Swipe(BonusWord().word, 3);
    }
    EXPECT_EQ(LevelManager::instance->LevelPoint, Length(extra) + bonusCoins);
    EXPECT_EQ(Progress().credit(), 1000 + bonusCoins);

    PickAllBut(second, first);
    // Two crossing words share one cell, which PickAllBut leaves closed. A four-letter second word
    // therefore costs 3 * 100, provided none of its other cells was open before.
    const int spent = 100 * (Length(second.word) - 1);
    Swipe(first.word, 3);
    // The shared letter that comes with the first word completes the second, which counts without
    // being swiped.
    EXPECT_THAT(FoundWords(), UnorderedElementsAre(BonusWord().word, first.word, second.word));

    Play().Play(1);
    EXPECT_EQ(Progress().score(), level.score() + Length(extra));
    // The single coin is for the one extra word, paid when the level ends.
    EXPECT_EQ(Progress().credit(), 1000 + bonusCoins + 1 - spent);
    EXPECT_EQ(Progress().highestPuzzleIndex(), levelIndex + 1);
    EXPECT_TRUE(game->Shows(FormatN0(Progress().credit())));
}

TEST_F(Words, AReplayedLevelPaysNothingForItsBonusWord) {
    OpenLevel();
    const Puzzle level = Level();
    Play().Play(1);
    const int before = Progress().credit();

    ScreenManager().OpenSubLevelPanel(level.puzzleLevel);
    // Buttons count from 1 within a section: with nine levels to a section, index 60 is button 60
    // % 9 + 1 = 7.
    game->WaitForButton(fmt::format("Level{}", levelIndex % levelsPerSection + 1));
    game->Tap(fmt::format("Level{}", levelIndex % levelsPerSection + 1));
    game->WaitUntil("the wheel", CanSwipe);
    // On any other level the checks below would prove nothing about a replay.
    ASSERT_EQ(Level().name, level.name);
    Swipe(BonusWord().word, 3);
    EXPECT_THAT(FoundWords(), ElementsAre(BonusWord().word));
    EXPECT_EQ(Progress().credit(), before);
    Play().SolveLevel();
    Play().ReachLevel();
    EXPECT_EQ(Progress().credit(), before);
    // The replay moves the player on but must not raise the count a second time.
    EXPECT_EQ(Progress().highestPuzzleIndex(), levelIndex + 1);
}

TEST_F(Words, TheWordBagClosesHoweverOftenItsCloseButtonIsTapped) {
    OpenLevel();
    Swipe(ExtraWord());
    game->Tap("WordBagButton");
    game->Wait(1);
    EXPECT_TRUE(game->Shows(ExtraWord()));
    // The taps come 0.15 seconds apart, so some may fall while the panel is still closing. The
    // button is asked for first, as it may be gone by then.
    for (int tries = 0; tries < 5; ++tries) {
        if (game->CanTap("extraWordPanel/CloseButton")) game->Tap("extraWordPanel/CloseButton");
        game->Wait(0.15);
    }
    EXPECT_TRUE(CanSwipe());
}

TEST_F(Words, ASwipeStepsBackAndFollowsAShuffle) {
    OpenLevel();
    game->Tap("ShuffleButton");
    game->Wait(0.3);
    const std::string word = Crossing().first.word;
    // Read after the shuffle, so the positions are the new ones. A button leaves this list once
    // used, so a letter that occurs twice in the word gets two different buttons.
    std::vector<Node*> unused = UILetterController::instance->LetterContainer->Children();
    std::vector<Vec2> path;
    for (const std::string& letter : Letters(word)) {
        const auto button = std::ranges::find(unused, letter, &Node::name);
        path.push_back((*button)->WorldPosition());
        unused.erase(button);
        // After the first letter the finger visits a button that is not yet used and returns,
        // which must take that letter back. The path then has three points, so the detour happens
        // only once.
        if (path.size() == 1) path.insert(path.end(), {unused.back()->WorldPosition(), path[0]});
    }
    game->Drag(path);
    EXPECT_THAT(FoundWords(), ElementsAre(word));
}

TEST_F(Words, AnUnfinishedLevelComesBackWithItsWordsLettersAndExtraWords) {
    OpenLevel();
    const std::string word = Crossing().first.word, extra = ExtraWord();
    Swipe(word);
    Swipe(extra);
    game->Tap("RandomHintButton");
    game->Wait(2);
    // Noted before the restart, since the new run must show the same values.
    const int shown = ShownLetters(), points = LevelManager::instance->LevelPoint;

    Restart();
    EXPECT_THAT(FoundWords(), ElementsAre(word));
    EXPECT_THAT(LevelManager::instance->foundExtraWords, ElementsAre(extra));
    EXPECT_EQ(ShownLetters(), shown);
    EXPECT_EQ(LevelManager::instance->LevelPoint, points);
    // The hint is charged once: restoring its letter costs nothing.
    EXPECT_EQ(Progress().credit(), 1000 - RemoteConfigController::RandomHintCost);
}

TEST_F(Words, AWordSwipedWhileItWaitsToBeFilledCountsOnce) {
    for (const double gap : {0.0, 0.25, 0.5, 0.75}) {
        OpenLevel();
        const int total = Level().score(), scoreBefore = Progress().score();
        // Letters are revealed until the missing words stand, and they are filled one after the other over
        // about a second. One that still waits is swiped: the fill comes to it while others are still
        // missing.
        for (int hint = 0; hint < 2; ++hint) {
            // The second hint has to wait until the first one has released the button.
            game->WaitForButton("MultiHintButton");
            game->Tap("MultiHintButton");
        }
        game->Wait(gap);
        const std::vector<std::string> waiting = MissingWords();
        // With only one word waiting, the swipe would end the level and no fill would be left to
        // overlap with it.
        ASSERT_GE(waiting.size(), 2) << gap;
        Swipe(waiting.front(), 0.1);
        Play().ReachLevel();
        game->Wait(5);
        // A word counted by both the swipe and the fill would push the score above the level's own
        // total.
        EXPECT_EQ(Progress().score(), scoreBefore + total);
        EXPECT_EQ(Progress().currentPuzzleIndex(), levelIndex + 1);
        EXPECT_EQ(Prefs().GetInt("PuzzleIndexToSave"), -1);
        // A late fill for the old level would show up as letters in the new grid.
        EXPECT_EQ(ShownLetters(), 0);
    }
}

TEST_F(Words, AResumedLevelCountsWhatItsLettersCompleteAndEndsWhenAllAreFound) {
    OpenLevel();
    const auto [first, second] = Crossing();
    PickAllBut(second, first);
    // No time passes before the restart, so the second word, complete by its letters, may have to
    // be counted by the resumed level.
    Swipe(first.word, 0);
    Restart();
    EXPECT_THAT(FoundWords(), UnorderedElementsAre(first.word, second.word));
    EXPECT_EQ(LevelManager::instance->WordBagButton->node.GetInChildren<Text>()->text, "")
        << "an empty bag shows no number, as on a fresh level";

    std::vector<std::string> all;
    for (size_t index = 0; index < Level().PuzzleWords.size(); ++index) all.push_back(std::to_string(index));
    // Marks every word as found, as in "0,1,2" for three words. Nothing is left to swipe, so the
    // level must end by itself on resuming.
    Prefs().SetString("PuzzleWordIndexes", Join(all, ","));
    Restart();
    EXPECT_EQ(Progress().highestPuzzleIndex(), levelIndex + 1);
}

TEST_F(Words, CoinsStillInTheAirAreKeptWhenThePlayerQuits) {
    OpenLevel();
    const int bonusCoins = Length(BonusWord().word);
    Swipe(ExtraWord());
    // Half a second leaves the bonus coins in flight when the game quits.
    Swipe(BonusWord().word, 0.5);
    Restart();
    EXPECT_EQ(Progress().credit(), 1000 + bonusCoins);
    Play().SolveLevel();
    Launch();
    // The extra word found before the first restart is still paid, although the game quits again
    // as soon as the level is solved.
    EXPECT_EQ(Progress().credit(), 1000 + bonusCoins + 1);
}

TEST_F(Words, AFoundWordShowsItsMeaningFromTheListAndFromTheGrid) {
    OpenLevel();
    const PuzzleWord word = Crossing().first;
    const std::vector<CellPosition> cells = CellsOf(word);
    const std::vector<Vec2> along{CellAt(cells.front()).node.WorldPosition(),
                                  CellAt(cells.back()).node.WorldPosition()};
    game->Drag(along);
    // Until the word is found, a drag along its cells must not open its meaning.
    EXPECT_EQ(ScreenManager().ActiveScreen(), Screens::Gameplayscreen);

    Swipe(word.word);
    game->Drag(along);
    game->WaitForText("1. ");
    game->Back();
    EXPECT_EQ(ScreenManager().ActiveScreen(), Screens::Gameplayscreen);

    game->WaitForButton("dictionarybutton");
    game->Tap("dictionarybutton");
    game->WaitForButton(word.word);
    game->Tap(word.word);
    // The screen is checked before each Back, so the list gives the way out in order, from the
    // meaning to the welcome screen. The last Back asks whether to leave.
    for (const Screens screen : {Screens::DictionaryPanelSub, Screens::DictionaryPanelMain,
                                 Screens::Gameplayscreen, Screens::WelcomeScreen}) {
        EXPECT_EQ(ScreenManager().ActiveScreen(), screen);
        game->Back();
    }
    EXPECT_EQ(ScreenManager().ActiveScreen(), Screens::ExitConfirmPopUp);
}

}  // namespace
}  // namespace dizava
