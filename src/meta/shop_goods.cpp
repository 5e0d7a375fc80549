/*
 * Turns purchase numbers into amounts and store names, and keeps the mark of the starter bundle.
 * Amounts are read from the remote configuration at each call, so callers get the values of the
 * moment.
 */
#include "meta/shop_goods.hpp"

#include "platform/preferences.hpp"
#include "services/remote_config_controller.hpp"

namespace dizava {

using Tunables = RemoteConfigController;

std::optional<int> PackCoins(int coinGroup) {
    const int coins[] = {Tunables::CoinPack1, Tunables::CoinPack2, Tunables::CoinPack3,
                         Tunables::CoinPack4, Tunables::CoinPack5, Tunables::CoinPack6};
    // Checked before the index is formed: 6 reads coins[5], while 0 and 7 give nothing.
    if (coinGroup < 1 || coinGroup > std::ssize(coins)) return std::nullopt;
    return coins[coinGroup - 1];
}

Bundle BundleContents(int bundleGroup) {
    switch (bundleGroup) {
        case starterBundle:
            return {Tunables::StarterKitCoinCount, Tunables::StarterKitHintCount, "StarterBundleDate"};
        case 2: return {Tunables::DailyBundleCoinCount, Tunables::DailyBundleHintCount, "DailyBundleDate"};
        case 3: return {Tunables::WeeklyBundleCoinCount, Tunables::WeeklyBundleHintCount, "WeeklyBundleDate"};
        // Leaves dateKey null, which tells BuyBundleSucces that no day is to be stored.
        case 4: return {Tunables::SuperBundleCoinCount, Tunables::SuperBundleHintCount};
        default: return {};
    }
}

namespace {

constexpr const char* starterBundleSoldKey = "StarterBundleSold";

}  // namespace

bool IsStarterBundleSold() {
    // Either key is enough, so a stored day counts as a sale even where the mark is absent.
    return Prefs().HasKey(starterBundleSoldKey) || Prefs().HasKey(BundleContents(starterBundle).dateKey);
}

void MarkStarterBundleSold() {
    Prefs().SetInt(starterBundleSoldKey, 1);
}

std::string PackProductId(int coinGroup) {
    return fmt::format("pack{}", coinGroup);
}

std::string BundleProductId(int bundleGroup) {
    return fmt::format("bundle{}", bundleGroup);
}

}  // namespace dizava
