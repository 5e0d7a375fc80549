/*
 * Gives game code one static entry point for adverts, with each call forwarded to the shared
 * AdManager. The instance is used without a check, so AdManager must exist before any of these
 * calls.
 */
#pragma once

#include "progress/singletons.hpp"
#include "services/ad_manager.hpp"

namespace dizava {

/// Starts the consent step and, once that allows it, the adverts with the game's policy.
class MyAdManager final : public PersistentSingleton<MyAdManager> {
public:
    // Has to be filled in before Start, which takes a copy; later changes do not reach the
    // adverts.
    AdManagerSettings adManagerSettings;

    static bool IsRewardedAdReady() { return AdManager::Instance()->IsRewardedAdReady(); }
    static bool IsInterstitialAdReady() { return AdManager::Instance()->IsInterstitialAdReady(); }
    static bool IsBannerViewVisible() { return AdManager::Instance()->IsBannerViewVisible(); }
    static bool ShouldDisplayBannerView() { return AdManager::Instance()->ShouldDisplayBannerView(); }

    static void ShowBanner() { AdManager::Instance()->ShowBanner(); }
    static void HideBanner() { AdManager::Instance()->HideBanner(); }
    static void DestroyBanner() { AdManager::Instance()->DestroyBanner(); }

    // The callback may be left out in all four; the asynchronous pair also returns the result to
    // await.
    static void ShowInterstitial(InterstitialCallback onComplete = {});
    static void ShowRewardedAd(RewardedCallback onComplete = {});
    static Task<bool> ShowInterstitialAsync(InterstitialCallback onComplete = {});
    static Task<RewardedAdResult> ShowRewardedAdAsync(RewardedCallback onComplete = {});

    void Start() override;
};

}  // namespace dizava
