#include "meta/owed_coins.hpp"

#include "gameplay/shortcuts.hpp"

namespace dizava {

void OwedCoins::Pay(int coins) {
    coins = std::min(coins, owed_);
    if (coins <= 0) return;
    owed_ -= coins;
    Progress().setCredit(Progress().credit() + coins);
}

}  // namespace dizava
