#pragma once

namespace dizava {

/// The streak of gift days after a gift on day `today` of the year.
int NextStreak(int streak, int lastDay, int today);

/// The daily gift's record as it is stored, and the day of the year that it is read on.
struct DailyGiftFacts {
    int storedDay = 0, storedStreak = 0, today = 0;
};

/// What a day's first launch does with the daily gift, decided before anything shows.
struct DailyGiftDay {
    /// A gift is offered. The record changes only when it shows; without one, only the day is stored.
    bool giftDue = false;
    /// The record to store: the day, and the streak once the gift shows.
    int lastDay = 0, streak = 0;
    /// The number reported for a player who returns a week or more after their last streak; 0 for none.
    int returnedAfter = 0;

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
