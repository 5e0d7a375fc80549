#pragma once

#include <list>

#include "services/backfill_slots.hpp"

namespace dizava {

/// The adapter of the backfill network, which is asked when the mediation network shows nothing. The
/// network's reports all pass through the main-thread action queue.
class AdMobManager final : public AdAdapter {
public:
    Event<> BannerViewLoaded, BannerViewLoadFailed, BannerViewShown, BannerViewClicked;
    Event<> BannerViewAdPaid, InterstitialAdPaid, RewardedAdPaid;

    /// A format that is not initialized here is loaded by the first request to show it.
    void Init(BackfillAds::AdPosition bannerViewPosition, bool initializeBannerView,
              bool initializeInterstitialAd);

    bool TryShowBannerView();
    void HideBannerView();
    void DestroyBannerView();
    bool IsBannerViewVisible() const { return bannerVisible_; }
    bool IsInterstitialReady() const { return _interstitialAd && _interstitialAd->CanShow(); }
    bool IsRewardedAdReady() const;

private:
    void PresentInterstitial(InterstitialCallback onComplete) override;
    void PresentRewardedAd(RewardedCallback callback) override;

    void OnStarted(bool initializeBannerView, bool initializeInterstitialAd);
    void RequestBanner();
    void RequestInterstitialAd() { _interstitialAd->Request(); }
    void OnBannerLoaded();
    void OnBannerLoadFailed();

    static const std::string& BannerAdUnitId() { return Units().AdMobBannerAdUnitId; }
    static const std::string& InterstitialAdUnitId() { return Units().AdMobInterstitialAdUnitId; }
    static const std::string& RewardedAdUnitId() { return Units().AdMobRewardedAdUnitId; }
    static const std::string& RewardedAdUnitIdSecond() { return Units().AdMobRewardedAdUnitIdSecond; }

    /// The reports of a view end with it.
    struct Banner : Referable {
        std::unique_ptr<BackfillAds::BannerView> view;
    };
    std::optional<Banner> _bannerView;
    BackfillAds::AdPosition _bannerViewPosition{};
    bool bannerVisible_ = false;
    LoadRetry _retryAttemptBannerView;
    std::optional<InterstitialAdElement> _interstitialAd;
    std::list<RewardedAdElement> _rewardedAdElements;
};

}  // namespace dizava
