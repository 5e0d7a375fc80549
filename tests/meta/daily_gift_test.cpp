/*
 * Checks on which days the daily gift appears, how its streak grows and how its stored record is
 * read. The fixture moves the game's clock by changing options.now and launching again, so
 * progress and preferences carry over from one visit to the next. DR_LastDOY and DR_LastDate
 * describe the last check, and DR_LastRewardDay holds the streak. The last two tests call the date
 * functions directly, without the game.
 */
#include "gameplay/new_tutorial_controller.hpp"
#include "meta/daily_gift_controller.hpp"
#include "meta/meta_test.hpp"

#include <algorithm>
#include <limits>

namespace dizava {
namespace {

// Set-up ends on a first day without a gift, and that day becomes the starting point. A test
// therefore gets its first gift by coming back a day later.
class DailyGift : public MetaTest {
protected:
    void SetUp() override {
        LaunchAfter(3).Wait(5);
        ASSERT_FALSE(IsOpen()) << "the first day brings none";
    }

    /// Makes the last gift check a day in December 2024, before the set-up's day, which lies later.
    static void CheckedLastOnDecemberTheFirst() {
        // In a leap year 335 days come before December, so its first day is number 336. Number and
        // date must agree, because a date that does not match the number is not taken as it
        // stands.
        Prefs().SetInt("DR_LastDOY", 336);
        Prefs().SetString("DR_LastDate", "2024-12-01T00:00:00Z");
    }

    void ComeBackAfter(int days) {
        // Shifts add up over a test. Zero means another launch on the same day, and a negative
        // number sets the clock back.
        options.now = options.now.AddDays(days);
        Launch().Wait(5);
    }

    /// Gives the coins in the box.
    int OpenABox() {
        Tap("Gift1");
        // The amount is read once the box is open and the coins can be collected.
        game->WaitForButton("DailyGiftPanel/CollectButton");
        return DailyGiftController::instance->credittoadd;
    }

    static bool IsOpen() { return DailyGiftController::instance->DailyGiftPanel->IsActive(); }
};

TEST_F(DailyGift, ComesOnceADayAndIsDoubledByAVideo) {
    ComeBackAfter(1);
    // While the gift is open, Back must not lead to the exit question, as it does once the gift is
    // collected.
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
    // The video may or may not need closing by hand.
    if (game->CanTap("CloseAdButton")) Tap("CloseAdButton");
    game->Wait(3);
    // The start is 200 coins. With 20 in the first box and 50 in the second, the result is 200 +
    // 20 + 2 * 50 = 320.
    EXPECT_EQ(Progress().credit(), 200 + first + 2 * second);
    EXPECT_EQ(Prefs().GetInt("DR_LastRewardDay"), 2);
    EXPECT_EQ(Events("ce_returned_within_7_days"), 0) << "no day lay a week from the one before";
}

TEST_F(DailyGift, AnEarlierDayBringsNoneAndLeavesTheLastGiftDayStored) {
    ComeBackAfter(1);
    ASSERT_TRUE(IsOpen());
    OpenABox();
    Tap("DailyGiftPanel/CollectButton", 3);
    const int coins = Progress().credit();
    const std::string lastDate = Prefs().GetString("DR_LastDate");
    // A network time two days back, then today again, start after start.
    for (const int days : {-2, 2, -2, 2, -400, 400}) {
        ComeBackAfter(days);
        EXPECT_FALSE(IsOpen()) << days;
        EXPECT_EQ(Prefs().GetString("DR_LastDate"), lastDate) << days;
    }
    EXPECT_EQ(Progress().credit(), coins);
    EXPECT_EQ(Prefs().GetInt("DR_LastRewardDay"), 1);
    ComeBackAfter(1);
    EXPECT_TRUE(IsOpen()) << "the next day";
    EXPECT_EQ(Prefs().GetInt("DR_LastRewardDay"), 2);
}

TEST_F(DailyGift, TheStreakGoesOnFromTheLastDayOfALeapYear) {
    CheckedLastOnDecemberTheFirst();
    // This lies before the set-up's day, so without the older record stored above it would count
    // as an earlier day and bring no gift.
    options.now = DateTime::From(2024, 12, 31, 12);
    Launch().Wait(5);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Prefs().GetInt("DR_LastDOY"), 366);
    ComeBackAfter(1);
    EXPECT_TRUE(IsOpen());
    // From day 366 to day 1 of the next year is a single step, so the streak grows from 1 to 2.
    EXPECT_EQ(Prefs().GetInt("DR_LastRewardDay"), 2);
}

TEST_F(DailyGift, TheStreakEndsWithTheLastDayOfALeapYearMissed) {
    CheckedLastOnDecemberTheFirst();
    options.now = DateTime::From(2024, 12, 30, 12);
    Launch().Wait(5);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Prefs().GetInt("DR_LastDOY"), 365);
    // From December 30 to January 1. Day 365 is not the last of a leap year, so a day was missed
    // and the streak starts again.
    ComeBackAfter(2);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Prefs().GetInt("DR_LastRewardDay"), 1);
}

TEST_F(DailyGift, AStreakStoredByAnOlderBuildGoesOn) {
    // Such a record holds the day of the year alone.
    Prefs().DeleteKey("DR_LastDate");
    // Stands for a fourth gift taken today, so tomorrow's is the fifth.
    Prefs().SetInt("DR_LastDOY", options.now.DayOfYear());
    Prefs().SetInt("DR_LastRewardDay", 4);
    ComeBackAfter(1);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Prefs().GetInt("DR_LastRewardDay"), 5);
    // The day of the year may be just one higher than at the last gift, so only the stored year
    // shows that the streak is broken.
    ComeBackAfter(366);
    EXPECT_TRUE(IsOpen()) << "a year and a day";
    EXPECT_EQ(Prefs().GetInt("DR_LastRewardDay"), 1);
}

TEST_F(DailyGift, APlayerBackAfterAWeekOrMoreIsCountedOnTheDayOfTheReturn) {
    ComeBackAfter(1);
    ComeBackAfter(1);
    ComeBackAfter(0);
    EXPECT_EQ(Events("ce_returned_within_7_days"), 0);
    ComeBackAfter(9);
    // The recorder holds the events of the latest launch only, which is why the check after the
    // next launch finds none.
    const auto& events = Service<RecordedAnalytics>().events;
    const auto returned =
        std::ranges::find(events, "ce_returned_within_7_days", &RecordedAnalytics::Recorded::name);
    ASSERT_NE(returned, events.end());
    // Whatever its name suggests, the event is sent after a gap of nine days and carries that gap.
    EXPECT_EQ(returned->parameters.at("day"), EventParameters::mapped_type{int64_t{9}});
    ComeBackAfter(0);
    EXPECT_EQ(Events("ce_returned_within_7_days"), 0) << "the same day again";
}

TEST_F(DailyGift, AndTheLeaderboardTutorialWaitForEachOther) {
    // Makes the tutorial due again, so that it competes with the gift for the same welcome screen.
    Prefs().SetInt("LeaderboardButtonTutorialShowed", 0);
    const auto tutorialShows = [] { return NewTutorialController::instance->TutorialPanel->IsActive(); };
    ComeBackAfter(1);
    ASSERT_TRUE(IsOpen());
    EXPECT_FALSE(tutorialShows());
    OpenABox();
    Tap("DailyGiftPanel/CollectButton", 3);
    EXPECT_FALSE(tutorialShows()) << "it waits for the next welcome screen";

    // Leaving for the level and coming back gives the new welcome screen on which the tutorial may
    // show.
    Tap("PlayButtonInMainScreen", 2);
    EXPECT_EQ(Back(), Screens::WelcomeScreen);
    game->WaitUntil("the tutorial", tutorialShows);
    Tap("Temp", 2);
    EXPECT_EQ(Back(), Screens::WelcomeScreen) << "Back leads out of the leaderboard that it opened";
}

TEST_F(DailyGift, WithoutAVideoTheDayIsNotUsedUp) {
    const Settings withVideos = options.settings;
    // Both sources of ads now have banners only, so no video can double the gift.
    options.settings.Set("mediation_fill=banner");
    options.settings.Set("backfill_fill=banner");
    ComeBackAfter(1);
    EXPECT_FALSE(IsOpen());
    options.settings = withVideos;
    // Still the same day: the launch without a video must not have stored it as used.
    ComeBackAfter(0);
    EXPECT_TRUE(IsOpen());
}

TEST_F(DailyGift, ADamagedRecordOfTheLastGiftCountsAsNone) {
    // Days run from 1 to 366, so 367 is just outside, and the two extremes would overflow careless
    // arithmetic.
    for (const int damaged : {std::numeric_limits<int>::min(), -3, 367, std::numeric_limits<int>::max()}) {
        Prefs().SetInt("DR_LastDOY", damaged);
        Prefs().SetInt("DR_LastRewardDay", damaged);
        ComeBackAfter(1);
        // As on a player's first day, this launch only starts the record, and the gift comes the
        // day after.
        EXPECT_FALSE(IsOpen()) << damaged;
        ComeBackAfter(1);
        EXPECT_TRUE(IsOpen()) << damaged;
    }
}

TEST(Streak, GrowsOnlyFromOneDayToTheNext) {
    // Passes the day of the year as a day in January and relies on the date carrying over: January
    // 366 in 2024 is December 31.
    const auto day = [](int year, int dayOfYear) { return DateTime::From(year, 1, dayOfYear); };
    const struct {
        DateTime lastDay, today;
        int expected;
    } cases[] = {{day(2025, 10), day(2025, 11), 5}, {day(2025, 365), day(2026, 1), 5},
                 {day(2024, 366), day(2025, 1), 5}, {day(2024, 365), day(2025, 1), 1},
                 {day(2025, 10), day(2025, 12), 1}, {day(2025, 10), day(2025, 9), 1},
                 {day(2025, 364), day(2026, 1), 1}, {day(2024, 11), day(2025, 11), 1}};
    for (const auto& step : cases)
        EXPECT_EQ(NextStreak(4, step.lastDay, step.today), step.expected) << step.lastDay.ToString();
}

// The number alone means the latest such day not after today. Day 365 seen from January 1, 2025 is
// December 30, as 2024 is a leap year, and day 366 seen from 2027 goes back to 2024, the last year
// that had one. A stored date is used if its day matches the number. Otherwise the number wins:
// day 2 with a date of January 1 gives January 2, 2024. Day 0 means no record, whatever the date
// says.
TEST(Streak, ReadsTheDayOfTheYearOfAnOlderRecordAsTheLatestSuchDay) {
    const DateTime newYear = DateTime::From(2025, 1, 1);
    const struct {
        int storedDay;
        const char* storedDate;
        DateTime today;
        std::optional<DateTime> expected;
    } cases[] = {
        {365, "", newYear, DateTime::From(2024, 12, 30)},
        {366, "", newYear, DateTime::From(2024, 12, 31)},
        {365, "", DateTime::From(2025, 12, 31), DateTime::From(2025, 12, 31)},
        {366, "", DateTime::From(2027, 1, 1), DateTime::From(2024, 12, 31)},
        {1, "", newYear, newYear},
        {0, "", newYear, std::nullopt},
        {1, "2023-01-01T00:00:00Z", newYear, DateTime::From(2023, 1, 1)},
        {2, "2023-01-01T00:00:00Z", newYear, DateTime::From(2024, 1, 2)},
        {0, "2023-01-01T00:00:00Z", newYear, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LastGiftCheckDay(c.storedDay, c.storedDate, c.today), c.expected)
            << c.storedDay << c.storedDate;
}

}  // namespace
}  // namespace dizava
