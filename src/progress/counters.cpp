/*
 * Loads and saves integer progress counters in the player preferences. Reading prefers the
 * envelope entry, falls back on the older plain key and bounds the result. The highest puzzle
 * index is also held in memory, where its setter updates both copies.
 */
#include "progress/counters.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "engine/engine.hpp"
#include "progress/envelope.hpp"

namespace dizava {
namespace {

using namespace PlayerPrefsExtensions;

int _highestPuzzleIndex = 0;
const ResetAfterRun reset([] { _highestPuzzleIndex = 0; });

int StartAt(CounterKeys counter, int value) {
    StoreCounter(counter, value);
    return value;
}

int ReadCounter(CounterKeys counter, int defaultValue) {
    const std::string storedKey = StoredKey(counter.key);
    // The older value is stored under the new key straight away, so the older key is consulted
    // only while the new one is absent.
    if (!Prefs().HasKey(storedKey)) return StartAt(counter, Prefs().GetInt(counter.olderKey, defaultValue));
    try {
        return GetFromPlayerPrefs(counter.key, defaultValue);
    } catch (const std::exception& error) {
        const std::string aside = std::string(counter.key) + "Damaged";
        LogError("{} is unreadable and starts anew; its text is kept as {}: {}", counter.key, aside,
                 error.what());
        // The text must be copied before StartAt overwrites it; the flush in StartAt then covers
        // both writes.
        Prefs().SetString(aside, Prefs().GetString(storedKey));
        return StartAt(counter, defaultValue);
    }
}

}  // namespace

int LoadCounter(CounterKeys counter, int defaultValue) {
    // Whatever is stored, adding to it must not overflow.
    return std::clamp(ReadCounter(counter, defaultValue), 0, largestCounter);
}

void StoreCounter(CounterKeys counter, int value) {
    SetToPlayerPrefs(value, counter.key);
    Prefs().Flush();
}

int StaticGameDataController::highestPuzzleIndex() {
    return _highestPuzzleIndex;
}

void StaticGameDataController::setHighestPuzzleIndex(int value) {
    _highestPuzzleIndex = value;
    StoreCounter(counters::highestPuzzleIndex, value);
}

void StaticGameDataController::Load() {
    _highestPuzzleIndex = LoadCounter(counters::highestPuzzleIndex, 0);
}

}  // namespace dizava
