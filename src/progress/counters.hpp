#pragma once

namespace dizava {

/// Where a progress counter is stored: in the envelope under `key`, or plainly by an earlier release.
struct CounterKeys {
    const char* key;
    const char* olderKey;
};

namespace counters {
inline constexpr CounterKeys credit{"CreditNew", "Credit"};
inline constexpr CounterKeys score{"ScoreNew", "Score"};
inline constexpr CounterKeys currentPuzzleIndex{"CurrentPuzzleIndexNew", "CurrentPuzzleIndex"};
inline constexpr CounterKeys highestPuzzleIndex{"HighestPuzzleIndexNew", "HighestPuzzleIndex"};
}  // namespace counters

/// Counters are read, and the balance is kept, within 0 and this, so that adding to one cannot overflow.
inline constexpr int largestCounter = 1'000'000'000;

/// A missing counter is stored with its default. So is a damaged one, whose text is kept as "<key>Damaged".
int LoadCounter(CounterKeys counter, int defaultValue);
/// Flushes.
void StoreCounter(CounterKeys counter, int value);

/// The number of levels completed in order. It outlives scene loads, and reads 0 until it is loaded.
class StaticGameDataController {
public:
    static int highestPuzzleIndex();
    static void setHighestPuzzleIndex(int value);
    static void Load();
};

}  // namespace dizava
