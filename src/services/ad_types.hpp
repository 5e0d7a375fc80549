#pragma once

#include <functional>
#include <string>

namespace dizava {

enum class InitState { NotInitialized = 0, Initializing = 1, Initialized = 2 };

/// Only Rewarded pays.
enum class RewardedAdResult {
    NotInitialized = 0,
    NotLoaded = 1,
    Rewarded = 2,
    Cancelled = 3,
    FailedToDisplay = 4,
    FailedToLoad = 5,
};

enum class BannerPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

/// Told whether an interstitial was shown and has closed.
using InterstitialCallback = std::function<void(bool)>;
using RewardedCallback = std::function<void(RewardedAdResult)>;

/// The ad units of both networks, and what the backfill network is used for.
struct AdManagerSettings {
    /// The settings that hold the backfill network's sample units.
    static constexpr const char* AdMobBannerAdTestID = "sample_banner_unit";
    static constexpr const char* AdMobInterstitialAdTestID = "sample_interstitial_unit";
    static constexpr const char* AdMobRewardedAdTestID = "sample_rewarded_unit";

    /// In test mode the backfill units are that network's samples.
    static AdManagerSettings FromSettings();

    bool IsAdMobInterstitialBackFillUse = false;
    bool IsAdMob2NdRewardedBackFillUse = false;
    std::string MaxBannerAdUnitId, MaxInterstitialAdUnitId, MaxRewardedAdUnitId;
    std::string AdMobBannerAdUnitId, AdMobInterstitialAdUnitId, AdMobRewardedAdUnitId,
        AdMobRewardedAdUnitIdSecond;
};

}  // namespace dizava
