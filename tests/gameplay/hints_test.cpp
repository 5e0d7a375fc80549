/*
 * Checks what the three hints reveal and cost, and what happens when they overlap, are cut short
 * or are still locked. The tests share one running balance and one count of shown letters, so each
 * expected number builds on the steps before it. Letters and coins are read after waits, since a
 * hint reveals and charges over time.
 */
#include "gameplay/hint_controllers.hpp"
#include "gameplay/level_test.hpp"

namespace dizava {
namespace {

using Hints = LevelTest;

TEST_F(Hints, EachRevealsItsLettersForItsPriceOrAFreeUse) {
    OpenLevel();
    game->Tap("RandomHintButton");
    game->Wait(2);
    // The random hint costs 40 of the 1000 coins.
    EXPECT_EQ(std::pair(ShownLetters(), Progress().credit()), std::pair(1, 960));

    game->Tap("PickUpHintButton");
    game->Tap("VAZGEÇ");
    const auto cells = CellsOf(BonusWord());
    // Only one letter is shown so far, so a bonus word of two letters or more still has a hidden
    // cell and the search result can be dereferenced.
    const CellPosition picked =
        *std::ranges::find_if(cells, [](CellPosition cell) { return !CellAt(cell).IsShown(); });
    PickLetter(picked);
    EXPECT_TRUE(CellAt(picked).IsShown());
    EXPECT_EQ(CellAt(picked).node.Find("coin"), nullptr);
    // 960 less 100 for one picked letter: the pick called off with VAZGEÇ cost nothing.
    EXPECT_EQ(Progress().credit(), 860);

    RandomHintController::instance->AddFreeUses(1);
    EXPECT_TRUE(game->Shows("x1"));
    game->Tap("RandomHintButton");
    game->Wait(3);
    EXPECT_EQ(std::pair(ShownLetters(), Progress().credit()), std::pair(3, 860));
    EXPECT_EQ(Prefs().GetInt("FreeRandomHintCount"), 0);

    game->Tap("MultiHintButton");
    game->Wait(1.5);
    // The multi hint opens seven letters on top of the three shown. Its price of 200 then takes
    // 860 to 660.
    EXPECT_EQ(ShownLetters(), 10);
    game->Wait(5);
    EXPECT_EQ(Progress().credit(), 660);
}

TEST_F(Hints, OverlappingHintsCannotSpendTheSameCoins) {
    // 200 coins pay for the multi hint alone. The random hint tapped right after it must find
    // nothing left to spend, or there would be eight letters or a negative balance.
    OpenLevel(200);
    game->Tap("MultiHintButton");
    game->Tap("RandomHintButton");
    game->Wait(5);
    EXPECT_EQ(std::pair(ShownLetters(), Progress().credit()), std::pair(7, 0));
}

TEST_F(Hints, OneCutShortIsPaidOnceAndGoesNoFurther) {
    const std::function<void()> interruptions[] = {[&] { game->Back(); }, [&] { Launch(); },
                                                   [&] {
                                                       game->Pause();
                                                       game->Resume();
                                                       game->Wait(0.2);
                                                       game->Back();
                                                   }};
    for (const auto& interrupt : interruptions) {
        OpenLevel();
        game->Tap("MultiHintButton");
        // Long enough for the hint to have started, but too short for it to have opened all its
        // letters.
        game->Wait(0.3);
        interrupt();
        // Taken right after the interruption. If the hint went on after the return, the stored
        // indexes would differ from this copy four seconds later.
        const std::string saved = Prefs().GetString("HintWordIndexes");
        Play().ReachLevel();
        game->Wait(4);
        EXPECT_EQ(Progress().credit(), 800);
        EXPECT_EQ(Prefs().GetString("HintWordIndexes"), saved);
        EXPECT_TRUE(game->CanTap("MultiHintButton"));
        // Every round opens the same level, so what this one stored must not carry over.
        Progress().ResetPuzzleState();
    }
}

TEST_F(Hints, ALockedOneNamesItsLevelAndItsFirstUseIsTaughtForFree) {
    options.prepare = [] { Prefs().DeleteKey("ShowPickUpHint"); };
    LaunchAfter(8);
    Play().ReachLevel();
    game->Tap("PickUpHintButton");
    game->WaitForText(Progress().puzzleList[9].puzzleName + " seviyesine ulaş!");

    Play().Play(1);
    // The lesson on the level just reached opens one letter and leaves two free uses.
    EXPECT_EQ(ShownLetters(), 1);
    EXPECT_EQ(PickUpHintController::instance->FreeUses(), 2);
    EXPECT_GE(Progress().credit(), 200);
    EXPECT_TRUE(game->CanTap("ShuffleButton"));
    EXPECT_FALSE(ScreenManager().backButtonDisabled);
}

}  // namespace
}  // namespace dizava
