/*
 * Plays through whole stretches of the game by tapping buttons and waiting for texts, then checks
 * the stored coins, the level index and the active screen. Most tests start from a launch with
 * some levels already completed, and a second Launch within a test stands for a restart on the
 * same saved progress. ReachGift brings the game to the end of a section with the gift still
 * unpaid, so the tests that use it can compare the balance before and after. The stamp date test
 * at the end needs no game.
 */
#include "base/text.hpp"
#include "gameplay/letter_wheel.hpp"
#include "meta/dictionary_tutorial.hpp"
#include "meta/general_pop_up.hpp"
#include "meta/meta_test.hpp"
#include "meta/passport_controller.hpp"
#include "services/remote_config_controller.hpp"

#include <cmath>
#include <numbers>

namespace dizava {
namespace {

class Journey : public MetaTest {
protected:
    /// Interstitials would cover the finish panel.
    Journey() {
        // Both lists have to leave interstitials out, or the one that still has them could show
        // one. Rewarded videos stay, since doubling the gift needs one.
        options.settings.Set("mediation_fill=banner,rewarded");
        options.settings.Set("backfill_fill=banner,rewarded");
    }

    /// Finishes the level after `completed`, which ends a section, and gives the balance before its gift.
    int ReachGift(int completed) {
        LaunchAfter(completed);
        Play().SolveLevel();
        // The finish panel is ready once its button can be tapped. The balance is read here,
        // before any tap, so a test can expect exactly this plus the gift.
        game->WaitForButton("FinishBackButton");
        return Progress().credit();
    }

    // Goes from the main screen through the section list and the level grid, and returns only when
    // the wheel takes swipes, so the caller can play at once.
    void OpenFromMenu(const std::string& section, int number) {
        Tap("LevelButtonInMainScreen");
        Tap(section, 1);
        Tap(fmt::format("Level{}", number));
        game->WaitUntil("the wheel", CanSwipe);
    }
};

// Plays eight levels and solves the ninth, which ends the section. Level indexes count from 0, so
// 9 is the tenth level, the first of the second section.
TEST_F(Journey, NineLevelsEndInTheGiftAndTheNextSectionsTitle) {
    Launch();
    Play().Play(8);
    Play().SolveLevel();
    game->WaitForText("TOPLA 20");
    const int before = Progress().credit();
    Play().ReachLevel();
    EXPECT_EQ(Progress().credit(), before + 20);
    EXPECT_EQ(LevelIndex(), 9);
    EXPECT_EQ(log.Count("alt menu ac"), 1);
}

TEST_F(Journey, TheGiftPaysOnceAndOpensOneLevelHoweverItIsTapped) {
    // Three rounds tap at once, after a second and after five seconds, to meet the gift at
    // different points of its animation. ReachGift launches anew each time, so the rounds share no
    // balance.
    for (const double hesitation : {0.0, 1.0, 5.0}) {
        const int before = ReachGift(8);
        game->Wait(hesitation);
        // Taps whatever can be tapped, ten times a second, until the panel's button is gone. More
        // than one of the three may be hit in a pass, which is how a double payment would show.
        while (game->CanTap("FinishBackButton")) {
            for (const char* button : {"Collect", "CollectPlain", "FinishBackButton"}) {
                if (game->CanTap(button)) game->Tap(button);
            }
            game->Wait(0.1);
        }
        game->WaitForText("İSTANBUL\nGALATA KULESİ 1");
        // Leaves time for a late second payment or a second opening of the level to happen before
        // the checks.
        game->Wait(6);
        EXPECT_EQ(Progress().credit(), before + 20);
        EXPECT_EQ(LevelIndex(), 9);
        EXPECT_TRUE(CanSwipe());
        EXPECT_EQ(Back(), Screens::WelcomeScreen);
    }
    // The log runs on through the launches: three rounds, one opening each.
    EXPECT_EQ(log.Count("alt menu ac"), 3);
}

TEST_F(Journey, AMilestoneThatCannotBeReportedHoldsNothingUp) {
    LaunchAfter(8).Wait(1);
    // Reporting fails from here on, so the event for the ninth level is the one that is lost. The
    // failure has to be logged once and the game has to move on to index 9.
    Service<RecordedAnalytics>().failing = true;
    Play().Play(1);
    EXPECT_EQ(log.Count("ce_level_complete_9 was not sent"), 1);
    EXPECT_EQ(LevelIndex(), 9);
}

// A configured gift of -5 must neither take coins nor leave the player stuck on the finish panel.
TEST_F(Journey, AGiftOfNothingLeadsOn) {
    LaunchAfter(8).Wait(1);
    RemoteConfigController::level_finish_gift_coin = -5;
    Play().SolveLevel();
    game->WaitForButton("FinishBackButton");
    const int before = Progress().credit();
    Play().ReachLevel();
    EXPECT_EQ(Progress().credit(), before);
    EXPECT_EQ(LevelIndex(), 9);
}

TEST_F(Journey, AGiftIsNotLostWhenAnotherScreenStartsTheNextLevel) {
    const int before = ReachGift(8);
    game->Wait(2);
    // Starts the next level directly, past the buttons that collect the gift. The 20 coins have to
    // arrive all the same.
    ScreenManager().Play();
    game->Wait(4);
    EXPECT_EQ(Progress().credit(), before + 20);
    EXPECT_TRUE(CanSwipe());
}

TEST_F(Journey, AGiftOnScreenIsPaidOnceWhateverComesBetween) {
    // Four minutes from the next month, which reloads the game when it resumes.
    options.now = DateTime::From(2026, 3, 31, 23, 57);
    // Moves the clock while the game is paused, so on resuming it sees the whole time as spent
    // away. From 23:57, 60 seconds stay within the month and 240 seconds pass midnight.
    const auto pauseFor = [&](double seconds) {
        game->Pause();
        game->GetClock().Advance(seconds);
        game->Resume();
    };
    const struct {
        const char* what;
        std::function<void()> interrupt;
        int paid;
        // The scene expected straight after the interruption. The new month is already back in the
        // loader, with the gift untouched by any tap, and still has to pay the plain 20.
        const char* scene;
    } cases[] = {
        {"a pause, then the plain gift", [&] { pauseFor(60), Tap("CollectPlain"); }, 20, "Main"},
        {"a pause, then a video", [&] { pauseFor(60), Tap("DoubleCollect", 6); }, 40, "Main"},
        {"a new month", [&] { pauseFor(4 * 60); }, 20, "Loader"},
    };
    for (const auto& c : cases) {
        const int before = ReachGift(8);
        game->WaitForButton("DoubleCollect");
        game->WaitForButton("CollectPlain");
        c.interrupt();
        EXPECT_EQ(game->GetEngine().SceneName(), c.scene) << c.what;
        game->WaitUntil("the main scene", [&] { return game->GetEngine().SceneName() == "Main"; });
        game->Wait(2);
        // The saved index is checked before the level is opened: the section has to count as
        // finished even when the reload cut the panel short.
        EXPECT_EQ(Progress().currentPuzzleIndex(), 9) << c.what;
        EXPECT_EQ(Progress().credit(), before + c.paid) << c.what;
        Play().ReachLevel();
        EXPECT_EQ(LevelIndex(), 9) << c.what;
        game->Wait(3);
        // Checked a second time once the level is open, as a gift left pending by the interruption
        // would be paid again here.
        EXPECT_EQ(Progress().credit(), before + c.paid) << c.what << ": the gift does not come back";
    }
}

// A city has six sections of nine levels, so index 53 is the last of the first city and 54 opens
// the next one.
TEST_F(Journey, ACityEndsInAStampThatThePassportKeeps) {
    ReachGift(53);
    Tap("FinishBackButton");
    game->WaitForText("05-03-2026");
    // Back during the stamp must not leave the finish panel.
    EXPECT_EQ(Back(), Screens::LevelFinishPanel);
    game->WaitUntil("the book to leave",
                    [] { return !PassportController::instance->passport->IsActiveInScene(); });
    game->Wait(0.4);
    // The book has gone but the next city's title is still to come, and Back has to stay disabled
    // in between.
    EXPECT_TRUE(ScreenManager().backButtonDisabled);
    game->WaitForText("KAPADOKYA\n");
    Play().ReachLevel();
    EXPECT_EQ(LevelIndex(), 54);

    // After a restart the stamp can only come from what was saved.
    Launch();
    Tap("PassportButtonInMainScreen");
    EXPECT_EQ(Events("ce_passport_click_main"), 1);
    EXPECT_FALSE(game->CanTap("PreButton"));
    Tap("NextButton");
    EXPECT_TRUE(game->Shows("05-03-2026"));
    // One tap above and three here reach the last of five pages. The four taps of the next loop
    // lead back to the first.
    for (int page = 1; page <= 3; ++page) Tap("NextButton");
    EXPECT_FALSE(game->CanTap("NextButton"));
    for (int page = 0; page <= 3; ++page) Tap("PreButton");
    EXPECT_FALSE(game->CanTap("PreButton"));
    EXPECT_EQ(Back(), Screens::WelcomeScreen);
}

// Index 647 is the last level. Play then starts over at index 0, so one finished level leads to
// index 1, while the highest index stays at 648 and keeps the menu unlocked.
TEST_F(Journey, AfterTheLastLevelPlayGoesOnFromTheFirstAndTheMenuStillWorks) {
    ReachGift(647);
    Tap("FinishBackButton");
    game->WaitForText("05.03.2026");
    EXPECT_EQ(Prefs().GetString("Stamped-NEW YORK"), "5 Mar         2026");
    Tap("okbutton");
    OpenFromMenu("newyork2", 3);
    EXPECT_TRUE(game->CanTap("ShuffleButton"));
    for (const Screens screen : {Screens::SubLevelScreen, Screens::MainLevelScreen, Screens::WelcomeScreen})
        EXPECT_EQ(Back(), screen);

    Play().Play(1);
    EXPECT_EQ(LevelIndex(), 1);
    EXPECT_EQ(Progress().highestPuzzleIndex(), 648);
}

// The ninth level of istanbul6 has index 53, which on a first play brings both the gift and the
// city's stamp. With 54 levels already completed it may bring neither, and the highest index must
// not fall back.
TEST_F(Journey, AReplayBringsNoGiftAndNoStampAndLosesNothing) {
    LaunchAfter(54);
    game->Wait(2);
    ScreenManager().OpenSubLevelPanel("istanbul6");
    Tap("Level9");
    Play().SolveLevel();
    game->WaitForButton("nextButton");
    // A score of 0 would make the next check say little, so the test stops here instead.
    ASSERT_GT(Progress().score(), 0);
    EXPECT_TRUE(game->Shows(FormatN0(Progress().score())));
    const int before = Progress().credit();
    Play().ReachLevel();
    EXPECT_EQ(Progress().credit(), before);
    EXPECT_EQ(Progress().highestPuzzleIndex(), 54);
    EXPECT_FALSE(Prefs().HasKey("Stamped-ISTANBUL"));
}

// Twelve completed levels are one section of nine and three of the next: 3 of 9 shows as 33
// percent, Level4 is the one to resume, and Level5 and istanbul3 are locked.
TEST_F(Journey, TheMenuResumesTheSavedLevelAfterARestartAndLocksWhatLiesAhead) {
    LaunchAfter(12);
    Play().ReachLevel();
    const std::string word = MissingWords().front();
    Play().Swipe(word);

    Launch();
    Tap("LevelButtonInMainScreen");
    EXPECT_TRUE(game->Shows("%33"));
    EXPECT_FALSE(game->CanTap("istanbul3"));
    Tap("istanbul2", 1);
    EXPECT_FALSE(game->CanTap("Level5"));
    Tap("Level4");
    EXPECT_THAT(FoundWords(), testing::Contains(word));
}

/// The letters on a circle in the order that they are met going clockwise from the top.
std::string ClockwiseFromTheTop(const Node& circle) {
    const Vec2 centre = circle.WorldBounds().Center();
    std::vector<std::pair<float, std::string>> letters;
    for (const Node* letter : circle.Children()) {
        // Only the direction from the centre counts, so a small button and the large wheel can be
        // compared.
        const Vec2 off = letter->WorldBounds().Center() - centre;
        const std::string& shown = letter->GetInChildren<Text>()->text;
        // The swapped arguments put the zero at the top: an offset of (0, -r) gives 0, (r, 0)
        // gives π/2, and (-r, 0) gives -π/2, which adding 2π turns into 3π/2. The remainder keeps
        // the angles that were already positive below 2π.
        letters.emplace_back(std::fmod(std::atan2(off.x, -off.y) + 2 * std::numbers::pi_v<float>,
                                       2 * std::numbers::pi_v<float>),
                             shown);
    }
    std::ranges::sort(letters);
    std::string order;
    for (const auto& [angle, letter] : letters) order += letter;
    return order;
}

TEST_F(Journey, ALevelsButtonShowsItsLettersInTheOrderOfItsWheel) {
    LaunchAfter(3);
    Tap("LevelButtonInMainScreen");
    Tap("istanbul1", 1);
    game->WaitForButton("Level2");
    game->Wait(1);
    const Node& button = ScreenManager().levelGrid->Require("Level2/radialLayout");
    // Read before the tap, which leaves the level grid.
    const std::string shown = ClockwiseFromTheTop(button);
    ASSERT_GE(Length(shown), 3) << "for an order to tell one turn from the other";
    game->Tap("Level2");
    game->WaitUntil("the wheel", CanSwipe);
    EXPECT_EQ(shown, ClockwiseFromTheTop(*UILetterController::instance->LetterContainer));
}

TEST_F(Journey, BackClosesEachPanelAndNothingElse) {
    LaunchAfter(12);
    // Opens a panel and expects Back to return to the screen it was opened from. Leaving the shop
    // may bring up the watch panel, which takes a second Back.
    const auto visit = [&](const char* button, Screens opened) {
        const Screens from = Screen();
        Tap(button);
        EXPECT_EQ(Screen(), opened) << button;
        if (Back() == Screens::WatchPanel) Back();
        EXPECT_EQ(Screen(), from) << button;
    };
    visit("SettingsButtonInMainScreen", Screens::SettingsPanel);
    visit("ShopButton", Screens::ShopPanel);
    Tap("LevelButtonInMainScreen");
    visit("PassportButton", Screens::PassportPanel);
    visit("istanbul1", Screens::SubLevelScreen);
    Play().ReachLevel();
    visit("SettingsButton", Screens::SettingsPanel);
    visit("ShopButton", Screens::ShopPanel);
    Tap("LevelButton");
    EXPECT_EQ(Back(), Screens::WelcomeScreen);
    Play().SolveLevel();
    game->WaitForButton("nextButton");
    game->Wait(1);
    visit("SettingsButtonOnFinish", Screens::SettingsPanel);
}

TEST_F(Journey, BackStepsThroughTheMenusAndLeavesWhatAwaitsAnAnswer) {
    LaunchAfter(12);
    Tap("LevelButtonInMainScreen");
    Tap("istanbul1", 1);
    // On the main screen Back asks whether to exit, and a second Back withdraws the question.
    for (const Screens screen : {Screens::MainLevelScreen, Screens::WelcomeScreen, Screens::ExitConfirmPopUp,
                                 Screens::WelcomeScreen})
        EXPECT_EQ(Back(), screen);

    GeneralPopUp::instance->Tell("ileti");
    game->Wait(0.5);
    // From here on Back has to leave the screen as it is: the message, the hint offer and the
    // dictionary tutorial close by their own buttons, and the finish panel keeps its next button
    // usable.
    EXPECT_EQ(Back(), Screens::GeneralPopUp);
    Tap("TAMAM");
    Play().ReachLevel();
    Tap("PickUpHintButton");
    EXPECT_EQ(Back(), Screens::PickUpHintScreen);
    Tap("VAZGEÇ");
    DictionaryTutorial::instance->OpenDictionaryPanelInGame();
    game->Wait(0.5);
    EXPECT_EQ(Back(), Screens::DictionaryTutorialPanel);
    Tap("DictionaryTutorialPanel/CloseButton");
    Play().SolveLevel();
    game->WaitForButton("nextButton");
    EXPECT_EQ(Back(), Screens::LevelFinishPanel);
    EXPECT_TRUE(game->CanTap("nextButton"));
}

// One day in four city styles. Its single-digit day shows which styles pad with a zero, and ARGA
// leaves the day out.
TEST(StampDate, FollowsTheCity) {
    const std::pair<const char*, const char*> cases[] = {{"PARIS", "05-03-2024"},
                                                         {"MOSCOW", "5 Mar         2024"},
                                                         {"ARGA", "Mar 2024"},
                                                         {"ROME", "5-Mar-2024"}};
    for (const auto& [city, text] : cases) EXPECT_EQ(FormatStampDate(city, DateTime::From(2024, 3, 5)), text);
}

}  // namespace
}  // namespace dizava
