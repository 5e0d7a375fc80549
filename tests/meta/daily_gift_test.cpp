#include "gameplay/new_tutorial_controller.hpp"
#include "meta/daily_gift_controller.hpp"
#include "meta/meta_test.hpp"

#include <limits>

namespace dizava {
namespace {

class DailyGift : public MetaTest {
protected:
    void SetUp() override {
        LaunchAfter(3).Wait(5);
        ASSERT_FALSE(IsOpen()) << "the first day brings none";
    }

    void ComeBackAfter(int days) {
        options.now = options.now.AddDays(days);
        Launch().Wait(5);
    }

    /// Gives the coins in the box.
    int OpenABox() {
        Tap("Gift1");
        game->WaitForButton("DailyGiftPanel/CollectButton");
        return DailyGiftController::instance->credittoadd;
    }

    static bool IsOpen() { return DailyGiftController::instance->DailyGiftPanel->IsActive(); }
};

TEST_F(DailyGift, ComesOnceADayAndIsDoubledByAVideo) {
    ComeBackAfter(1);
    EXPECT_EQ(Back(), Screens::WelcomeScreen);
    const int first = OpenABox();
    EXPECT_THAT(first, testing::AnyOf(20, 25, 30, 35, 40, 45, 50));
    Tap("DailyGiftPanel/CollectButton", 3);
    EXPECT_EQ(Progress().credit(), 200 + first);
    EXPECT_EQ(Back(), Screens::ExitConfirmPopUp);

    ComeBackAfter(0);
    EXPECT_FALSE(IsOpen());

    ComeBackAfter(1);
    const int second = OpenABox();
    Tap("DoubleCollectButton", 7);
    if (game->CanTap("CloseAdButton")) Tap("CloseAdButton");
    game->Wait(3);
    EXPECT_EQ(Progress().credit(), 200 + first + 2 * second);
    EXPECT_EQ(Prefs().GetInt("DR_LastRewardDay"), 2);
    EXPECT_EQ(Events("ce_returned_within_7_days"), 1);
}

TEST_F(DailyGift, TheStreakGoesOnFromTheLastDayOfALeapYear) {
    options.now = DateTime::From(2024, 12, 31, 12);
    Launch().Wait(5);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Prefs().GetInt("DR_LastDOY"), 366);
    ComeBackAfter(1);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Prefs().GetInt("DR_LastRewardDay"), 2);
}

TEST_F(DailyGift, AndTheLeaderboardTutorialWaitForEachOther) {
    Prefs().SetInt("LeaderboardButtonTutorialShowed", 0);
    const auto tutorialShows = [] { return NewTutorialController::instance->TutorialPanel->IsActive(); };
    ComeBackAfter(1);
    ASSERT_TRUE(IsOpen());
    EXPECT_FALSE(tutorialShows());
    OpenABox();
    Tap("DailyGiftPanel/CollectButton", 3);
    EXPECT_FALSE(tutorialShows()) << "it waits for the next welcome screen";

    Tap("PlayButtonInMainScreen", 2);
    EXPECT_EQ(Back(), Screens::WelcomeScreen);
    game->WaitUntil("the tutorial", tutorialShows);
    Tap("Temp", 2);
    EXPECT_EQ(Back(), Screens::WelcomeScreen) << "Back leads out of the leaderboard that it opened";
}

TEST_F(DailyGift, WithoutAVideoTheDayIsNotUsedUp) {
    const Settings withVideos = options.settings;
    options.settings.Set("mediation_fill=banner");
    options.settings.Set("backfill_fill=banner");
    ComeBackAfter(1);
    EXPECT_FALSE(IsOpen());
    options.settings = withVideos;
    ComeBackAfter(0);
    EXPECT_TRUE(IsOpen());
}

TEST_F(DailyGift, ADamagedRecordOfTheLastGiftCountsAsNone) {
    for (const int damaged : {std::numeric_limits<int>::min(), -3, 367, std::numeric_limits<int>::max()}) {
        Prefs().SetInt("DR_LastDOY", damaged);
        Prefs().SetInt("DR_LastRewardDay", damaged);
        ComeBackAfter(1);
        EXPECT_FALSE(IsOpen()) << damaged;
        ComeBackAfter(1);
        EXPECT_TRUE(IsOpen()) << damaged;
    }
}

TEST(Streak, GrowsOnlyFromOneDayToTheNext) {
    const struct {
        int lastDay, today, expected;
    } cases[] = {{10, 11, 5}, {365, 1, 5}, {366, 1, 5}, {10, 12, 1}, {10, 9, 1}, {364, 1, 1}};
    for (const auto& step : cases)
        EXPECT_EQ(NextStreak(4, step.lastDay, step.today), step.expected) << step.lastDay;
}

}  // namespace
}  // namespace dizava
