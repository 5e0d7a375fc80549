#pragma once

#include "base/date_time.hpp"

namespace dizava {

/// The day of the last gift check, from its stored date, or else from its stored day of the year (the older
/// record, which holds only that): the latest day up to `today` that has that day of the year. None when the
/// record holds no day. `today` and the result are midnights.
std::optional<DateTime> LastGiftCheckDay(int storedDayOfYear, std::string_view storedDate, DateTime today);

/// The streak of gift days after a gift `today`, whose last check was on `lastDay` (both midnights).
int NextStreak(int streak, DateTime lastDay, DateTime today);

/// The daily gift's record as it is stored, and the date (UTC) that it is read on.
struct DailyGiftFacts {
    int storedDay = 0, storedStreak = 0;
    std::string storedDate;
    DateTime today;
};

/// What a day's first launch does with the daily gift, decided before anything shows.
struct DailyGiftDay {
    /// A gift is offered. The record changes only when it shows; without one, only the day is stored, and a
    /// day before the stored one leaves the record as it is.
    bool giftDue = false;
    /// The record to store: the day of the year, and the streak once the gift shows.
    int lastDay = 0, streak = 0;
    /// The number of days since the last check, for a player with a streak who returns a week or more after
    /// it; 0 for none.
    int returnedAfter = 0;
    /// The date to store beside the day of the year, as text.
    std::string lastDate;

    bool operator==(const DailyGiftDay&) const = default;
};
DailyGiftDay DecideDailyGiftDay(const DailyGiftFacts& facts);

/// The coins in the daily gift's box, for a draw of 4 to 10.
constexpr int DailyGiftCoins(int draw) {
    return 5 * draw;
}
/// The coins of the gift that ends a section, for the amount configured: never fewer than none.
int SectionGiftCoins(int configured);
/// What a gift of `coins` pays, twice as much after a video.
constexpr int GiftPaid(int coins, bool doubled) {
    return doubled ? 2 * coins : coins;
}

}  // namespace dizava
