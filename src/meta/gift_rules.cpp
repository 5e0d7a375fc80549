#include "meta/gift_rules.hpp"

#include <algorithm>
#include <cmath>

namespace dizava {
namespace {

/// Whole days from one midnight to another.
int DaysBetween(DateTime earlier, DateTime later) {
    return static_cast<int>(std::lround((later - earlier) / 86400));
}

}  // namespace

std::optional<DateTime> LastGiftCheckDay(int storedDayOfYear, std::string_view storedDate, DateTime today) {
    // A day of the year lies in 1..366; anything else is a damaged record, which reads as none.
    if (storedDayOfYear < 1 || storedDayOfYear > 366) return std::nullopt;
    // The date is believed only while it agrees with the day of the year, which every build writes.
    if (const std::optional<DateTime> date = DateTime::Parse(storedDate);
        date && date->Date().DayOfYear() == storedDayOfYear)
        return date->Date();
    // Day 366 is found only in a leap year, so a few years may lie between.
    for (int year = today.Year(); year > today.Year() - 8; --year) {
        const DateTime candidate = DateTime::From(year, 1, storedDayOfYear);
        if (candidate.Year() == year && candidate <= today) return candidate;
    }
    return std::nullopt;
}

int NextStreak(int streak, DateTime lastDay, DateTime today) {
    return DaysBetween(lastDay, today) == 1 ? streak + 1 : 1;
}

DailyGiftDay DecideDailyGiftDay(const DailyGiftFacts& facts) {
    const DateTime today = facts.today.Date();
    const std::optional<DateTime> lastDay = LastGiftCheckDay(facts.storedDay, facts.storedDate, today);
    // A streak is never negative.
    const int streak = std::clamp(facts.storedStreak, 0, 1'000'000);
    DailyGiftDay day{.lastDay = today.DayOfYear(), .streak = streak, .lastDate = today.ToString()};
    if (!lastDay) return day;  // the first day brings none
    // Only a player who has had a gift day returns.
    if (const int away = DaysBetween(*lastDay, today); streak != 0 && away >= 7) day.returnedAfter = away;
    if (*lastDay == today) return day;  // and each day brings one
    // A clock set back, or an earlier day given by the network, brings none, and the later day stays stored.
    if (today < *lastDay)
        return {.lastDay = lastDay->DayOfYear(), .streak = streak, .lastDate = lastDay->ToString()};
    day.giftDue = true;
    day.streak = NextStreak(streak, *lastDay, today);
    return day;
}

int SectionGiftCoins(int configured) {
    return std::max(configured, 0);
}

}  // namespace dizava
