/*
 * Holds the gift rules to tables of plain values, with no game running. The first test passes
 * stored and current facts to DecideDailyGiftDay and compares the whole resulting record. The
 * second chains the coin calculations: an amount comes from DailyGiftCoins or SectionGiftCoins and
 * then goes through GiftPaid, which doubles it or leaves it.
 */
#include <gtest/gtest.h>

#include "meta/gift_rules.hpp"

namespace dizava {
namespace {

TEST(GiftRules, TheDailyGiftComesOnADayAfterAnotherAndCountsTheStreak) {
    // Days of 2025, a year of 365 days.
    const auto on = [](int dayOfYear) { return DateTime::From(2025, 1, dayOfYear, 9); };
    // Midnight of the day, while `on` gives nine o'clock, so the expected lastDate also proves
    // that the time of day is dropped. Days count on from January: 200 has to carry over into
    // July.
    const auto date = [](int dayOfYear) { return DateTime::From(2025, 1, dayOfYear).ToString(); };
    const struct {
        const char* what;
        DailyGiftFacts facts;
        // Positional rows read: gift due, lastDay, streak, days away, lastDate. Days away stay 0
        // after a short gap or without an earlier streak: day 2 to day 20 gives 18, day 5 to day 7
        // gives 0. A stored date settles gaps that the day number hides: day 6 to day 6 is 366
        // days across a leap year, and the streak starts again at 1.
        DailyGiftDay expected;
    } cases[] = {
        {"the first day", {.today = on(6)}, {.lastDay = 6, .lastDate = date(6)}},
        {"the same day again",
         {.storedDay = 6, .storedStreak = 3, .today = on(6)},
         {.lastDay = 6, .streak = 3, .lastDate = date(6)}},
        {"the next day", {.storedDay = 5, .storedStreak = 3, .today = on(6)}, {true, 6, 4, 0, date(6)}},
        {"the first day of a year",
         {.storedDay = 365, .storedStreak = 2, .today = DateTime::From(2026, 1, 1)},
         {true, 1, 3, 0, "2026-01-01T00:00:00Z"}},
        {"the first day after a leap year",
         {.storedDay = 366, .storedStreak = 2, .today = on(1)},
         {true, 1, 3, 0, date(1)}},
        {"a day missed", {.storedDay = 5, .storedStreak = 3, .today = on(7)}, {true, 7, 1, 0, date(7)}},
        {"a week and more away",
         {.storedDay = 2, .storedStreak = 2, .today = on(20)},
         {true, 20, 1, 18, date(20)}},
        {"a week and more away, with no gift day yet",
         {.storedDay = 2, .storedStreak = 0, .today = on(20)},
         {true, 20, 1, 0, date(20)}},
        {"the next day late in the year",
         {.storedDay = 199, .storedStreak = 3, .today = on(200)},
         {true, 200, 4, 0, date(200)}},
        {"a damaged day",
         {.storedDay = 367, .storedStreak = 3, .today = on(6)},
         {.lastDay = 6, .streak = 3, .lastDate = date(6)}},
        {"a damaged streak", {.storedDay = 5, .storedStreak = -4, .today = on(6)}, {true, 6, 1, 0, date(6)}},
        {"a year and a day by the date",
         {.storedDay = 5, .storedStreak = 3, .storedDate = "2024-01-05T00:00:00Z", .today = on(6)},
         {true, 6, 1, 367, date(6)}},
        {"a year to the day by the date",
         {.storedDay = 6, .storedStreak = 3, .storedDate = "2024-01-06T00:00:00Z", .today = on(6)},
         {true, 6, 1, 366, date(6)}},
        {"a date that an older build's day of the year overtook",
         {.storedDay = 5, .storedStreak = 3, .storedDate = "2024-12-30T00:00:00Z", .today = on(6)},
         {true, 6, 4, 0, date(6)}},
        {"a day before the last one, as a clock set back gives it",
         {.storedDay = 8, .storedStreak = 3, .storedDate = date(8), .today = on(6)},
         {.lastDay = 8, .streak = 3, .lastDate = date(8)}},
        {"a day of the year before the last one, in the next year",
         {.storedDay = 8, .storedStreak = 3, .storedDate = "2024-01-08T00:00:00Z", .today = on(6)},
         {true, 6, 1, 364, date(6)}},
        {"a damaged date",
         {.storedDay = 5, .storedStreak = 3, .storedDate = "5 Ocak", .today = on(6)},
         {true, 6, 4, 0, date(6)}},
    };
    // The rows share one expectation, so `what` is needed to tell which of them failed.
    for (const auto& c : cases) EXPECT_EQ(DecideDailyGiftDay(c.facts), c.expected) << c.what;
}

// Five coins for a day of the streak: 7 days give 35, or 70 doubled. A section gift set below zero
// pays 0, even doubled.
TEST(GiftRules, AGiftIsDoubledByAVideoAndNeverTakesCoins) {
    EXPECT_EQ(DailyGiftCoins(4), 20);
    EXPECT_EQ(DailyGiftCoins(10), 50);
    EXPECT_EQ(GiftPaid(DailyGiftCoins(7), false), 35);
    EXPECT_EQ(GiftPaid(DailyGiftCoins(7), true), 70);
    EXPECT_EQ(SectionGiftCoins(20), 20);
    EXPECT_EQ(GiftPaid(SectionGiftCoins(20), true), 40);
    EXPECT_EQ(GiftPaid(SectionGiftCoins(-5), true), 0);
}

}  // namespace
}  // namespace dizava
