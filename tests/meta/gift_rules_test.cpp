#include <gtest/gtest.h>

#include "meta/gift_rules.hpp"

namespace dizava {
namespace {

TEST(GiftRules, TheDailyGiftComesOnADayAfterAnotherAndCountsTheStreak) {
    const struct {
        const char* what;
        DailyGiftFacts facts;
        DailyGiftDay expected;
    } cases[] = {
        {"the first day", {.today = 6}, {.lastDay = 6}},
        {"the same day again", {.storedDay = 6, .storedStreak = 3, .today = 6}, {.lastDay = 6, .streak = 3}},
        {"the next day", {.storedDay = 5, .storedStreak = 3, .today = 6}, {true, 6, 4}},
        {"the first day of a year", {.storedDay = 365, .storedStreak = 2, .today = 1}, {true, 1, 3}},
        {"the first day after a leap year", {.storedDay = 366, .storedStreak = 2, .today = 1}, {true, 1, 3}},
        {"a day missed", {.storedDay = 5, .storedStreak = 3, .today = 7}, {true, 7, 1}},
        {"a week and more away", {.storedDay = 2, .storedStreak = 2, .today = 20}, {true, 20, 1, 18}},
        {"a damaged day", {.storedDay = 367, .storedStreak = 3, .today = 6}, {.lastDay = 6, .streak = 3}},
        {"a damaged streak", {.storedDay = 5, .storedStreak = -4, .today = 6}, {true, 6, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(DecideDailyGiftDay(c.facts), c.expected) << c.what;
}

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
