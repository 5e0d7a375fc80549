/*
 * Keeps two records of a debt in step: owed_ for one component, and a stored counter that all
 * components share. Owe raises both and Pay moves coins from both to the balance, so PayArrears
 * can find in the counter what a killed run left.
 */
#include "meta/owed_coins.hpp"

#include "gameplay/shortcuts.hpp"
#include "platform/preferences.hpp"
#include "progress/envelope.hpp"

namespace dizava {
namespace {

/// The sum of what is owed, kept in the same envelope as the balance.
constexpr CounterKeys owedInAll{"OwedCoins", ""};

void Transfer(int coins) {
    // The debt is lowered before the balance grows, so a stop between the two writes would lose
    // the coins; the batch groups them.
    const PreferenceBatch together;
    StoreCounter(owedInAll, LoadCounter(owedInAll, 0) - coins);
    Progress().AddCredit(coins);
}

}  // namespace

void OwedCoins::PayArrears() {
    if (const int arrears = LoadCounter(owedInAll, 0); arrears > 0) Transfer(arrears);
}

void OwedCoins::PayUnowed(int coins) {
    if (coins <= 0) return;
    if (GameDataController::instance) return Progress().AddCredit(coins);
    // The old sum is capped before the addition, which therefore cannot pass largestCounter.
    StoreCounter(owedInAll, std::min(LoadCounter(owedInAll, 0), largestCounter - coins) + coins);
}

void OwedCoins::Owe(int coins) {
    coins = std::min(coins, largestCounter - owed_);
    if (coins <= 0) return;
    owed_ += coins;
    PlayerPrefsExtensions::SetToPlayerPrefs(
        std::min(LoadCounter(owedInAll, 0), largestCounter - coins) + coins, owedInAll.key);
}

void OwedCoins::Pay(int coins) {
    coins = std::min(coins, owed_);
    if (coins <= 0) return;
    owed_ -= coins;
    Transfer(coins);
}

}  // namespace dizava
