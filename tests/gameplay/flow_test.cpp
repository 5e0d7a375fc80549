/*
 * Drives the running game through moments when the player leaves, restarts or acts while something
 * else is still under way. The tests launch the game, act by button name, swipe or fixed position,
 * let game time pass, then read the active screen, the stored progress or the controllers'
 * singletons. The waits belong to the tests, as an earlier check could see a half-finished change.
 */
#include "gameplay/level_test.hpp"
#include "meta/general_pop_up.hpp"
#include "meta/shop_controller.hpp"

namespace dizava {
namespace {

using Flow = LevelTest;

TEST_F(Flow, ANewPlayerIsTaughtOnLevelOneEvenAcrossARestart) {
    Launch().WaitForText("SÖZ kelimesini");
    game->Back();
    EXPECT_EQ(ScreenManager().ActiveScreen(), Screens::Gameplayscreen);
    EXPECT_FALSE(game->CanTap("RandomHintButton"));
    Swipe("SÖZ");

    Launch().WaitForText("Şimdi de ÖZ");
    Swipe("ÖZ");
    Play().ReachLevel();
    // SÖZ gives 3 points and ÖZ 2, so the word swiped before the restart still counts.
    EXPECT_EQ(Progress().score(), 5);
    for (const char* button : {"RandomHintButton", "ShuffleButton", "ShopButton", "BackButton"})
        EXPECT_TRUE(game->CanTap(button)) << button;
}

TEST_F(Flow, HoweverOftenThePlayerLeavesTheFinishPanelOneLevelOpens) {
    LaunchAfter(1);
    Play().SolveLevel();
    game->WaitForButton("nextButton");
    // Read while the panel is up, so that both later taps hit this spot whatever the first one has
    // changed.
    const Vec2 next = LevelManager::instance->nextButton->WorldPosition();
    game->Tap("FinishBackButton");
    game->TapAt(next);
    game->TapAt(next);
    game->Wait(3);
    EXPECT_EQ(Level().name, "3");
    EXPECT_TRUE(CanSwipe());
    EXPECT_EQ(ShownLetters(), 0);
}

TEST_F(Flow, APanelLeftOpenWhileTheLevelEndsReturnsToTheFinishPanel) {
    LaunchAfter(1);
    Play().ReachLevel();
    GeneralPopUp::instance->Tell("ileti");
    LevelManager::instance->GameoverDebug();
    game->Wait(10);
    game->Tap("TAMAM");
    EXPECT_EQ(ScreenManager().ActiveScreen(), Screens::LevelFinishPanel);
}

TEST_F(Flow, TheCounterIsRightWhenALevelStartsWhileTheExtraWordsArePaid) {
    OpenLevel();
    // Five words set by hand are paid one coin each, which makes the credittoadd:5 awaited below.
    LevelManager::instance->foundExtraWords = {"AL", "EL", "İL", "OL", "AT"};
    Play().SolveLevel();
    game->WaitUntil("the coins", [&] { return log.Count("credittoadd:5") == 1; });
    ScreenManager().Play();
    game->Wait(2);
    EXPECT_THAT(ShopController::instance->ShopCreditText->text,
                testing::EndsWith(FormatN0(Progress().credit())));
}

TEST_F(Flow, ThePopUpMayBeReopenedFromItsOwnCallback) {
    LaunchAfter(1);
    int answers = 0;
    GeneralPopUp& popUp = *GeneralPopUp::instance;
    popUp.Tell("eski");
    // EVET runs the outer callback, which opens the message that TAMAM closes. Only that message
    // counts an answer, so the replaced first one adds none.
    popUp.Ask("soru", [&] { popUp.Tell("yanıt", [&] { ++answers; }); });
    for (const char* button : {"EVET", "TAMAM"}) {
        game->Wait(0.5);
        EXPECT_EQ(ScreenManager().ActiveScreen(), Screens::GeneralPopUp);
        game->Tap(button);
    }
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(ScreenManager().ActiveScreen(), Screens::WelcomeScreen);
}

}  // namespace
}  // namespace dizava
