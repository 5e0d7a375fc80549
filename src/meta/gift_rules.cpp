#include "meta/gift_rules.hpp"

#include <algorithm>
#include <cstdlib>

namespace dizava {

int NextStreak(int streak, int lastDay, int today) {
    const bool dayAfter = today - lastDay == 1 || (today == 1 && lastDay >= 365);
    return dayAfter ? streak + 1 : 1;
}

DailyGiftDay DecideDailyGiftDay(const DailyGiftFacts& facts) {
    // A damaged record reads as none: a day of the year lies in 1..366, and a streak is never negative.
    const int lastDay = facts.storedDay >= 1 && facts.storedDay <= 366 ? facts.storedDay : 0;
    const int streak = std::clamp(facts.storedStreak, 0, 1'000'000);
    DailyGiftDay day{.lastDay = facts.today, .streak = streak};
    if (const int away = std::abs(streak - facts.today); streak != 0 && away >= 7) day.returnedAfter = away;
    // The first day brings none, and each day brings one.
    if (lastDay == 0 || lastDay == facts.today) return day;
    day.giftDue = true;
    day.streak = NextStreak(streak, lastDay, facts.today);
    return day;
}

int SectionGiftCoins(int configured) {
    return std::max(configured, 0);
}

}  // namespace dizava
