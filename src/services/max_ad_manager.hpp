#pragma once

#include "platform/mediation_ads.hpp"
#include "services/ad_adapter.hpp"

namespace dizava {

/// The adapter of the mediation network, which is always asked first. Its full-screen adverts pause the
/// music.
class MaxAdManager final : public AdAdapter {
public:
    /// The setting that holds the network's key.
    static constexpr const char* SDKKey = "mediation_sdk_key";

    Event<> BannerAdLoaded, BannerAdLoadFailed, BannerAdShown, BannerAdClicked;
    Event<const MediationAds::AdInfo&> AdRevenuePaid;

    /// A format that is not initialized here is set up by the first request to show it.
    void Init(MediationAds::BannerPosition bannerPosition, bool initializeBannerView,
              bool initializeInterstitialAd, std::optional<Color> bannerBackgroundColor,
              std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell);

    bool TryShowBanner();
    void HideBanner();
    void DestroyBanner();
    bool IsBannerAdVisible() const { return bannerVisible_; }
    bool IsInterstitialReady() const;
    bool IsRewardedReady() const;
    void ShowMediationDebugger();

private:
    void PresentInterstitial(InterstitialCallback onComplete) override;
    void PresentRewardedAd(RewardedCallback rewardedAdCallback) override;

    void ListenToBanner();
    void SetUpBanner();
    void SetUpInterstitial();
    void SetUpRewarded();
    /// Retries the format's failed loads and relays its revenue.
    void Follow(MediationAds::Reports& reports, AdFormat format, LoadRetry& retry);
    void EndInterstitial(bool shown);
    void Mute(bool covered) const;
    static void Load(AdFormat format);
    static const std::string& BannerAdUnitId() { return Units().MaxBannerAdUnitId; }
    static const std::string& InterstitialAdUnitId() { return Units().MaxInterstitialAdUnitId; }
    static const std::string& RewardedAdUnitId() { return Units().MaxRewardedAdUnitId; }
    static const std::string& UnitOf(AdFormat format);

    bool bannerVisible_ = false;
    InitState _bannerInitializationState = InitState::NotInitialized;
    InitState _interstitialInitializationState = InitState::NotInitialized;
    InterstitialCallback _interstitialShown;
    RewardedCallback _rewardedAdCallback;
    std::function<void(bool)> _audioMuteStateSetter;
    LoadRetry _retryAttemptBanner, _retryAttemptInterstitial, _retryAttemptRewarded;
    MediationAds::BannerPosition _bannerPosition{};
    std::optional<Color> _bannerBackgroundColor;
};

}  // namespace dizava
