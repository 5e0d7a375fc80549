#pragma once

#include <optional>
#include <string>

/// What the shop sells, by purchase number, with the tunables as they stand.
namespace dizava {

/// Nothing for a number outside 1 to 6.
std::optional<int> PackCoins(int coinGroup);

struct Bundle {
    int coins = 0;
    /// Of each kind.
    int hints = 0;
    /// Where the day of its purchase is stored, if anywhere.
    const char* dateKey = nullptr;
};
inline constexpr int starterBundle = 1;
/// An empty one for a number outside 1 to 4.
Bundle BundleContents(int bundleGroup);

/// The starter bundle is sold once. Its day is stored once the network date is known; this mark is stored at
/// the purchase, so that one bought offline, or by a run that ended first, is not sold again.
bool IsStarterBundleSold();
void MarkStarterBundleSold();

/// The names that the store knows them by.
std::string PackProductId(int coinGroup);
std::string BundleProductId(int bundleGroup);

}  // namespace dizava
