#pragma once

#include "base/color.hpp"
#include "base/event.hpp"
#include "engine/component.hpp"
#include "services/ad_types.hpp"

namespace dizava {

class AdMobManager;
class MaxAdManager;

/// Decides for every request which of the two ad networks serves it: the mediation network when it can, and
/// otherwise the backfill network. Until Init nothing is ready and nothing shows.
class AdManager final : public Component {
public:
    using InitState = dizava::InitState;
    using RewardedAdResult = dizava::RewardedAdResult;
    using BannerPosition = dizava::BannerPosition;
    using Gate = std::function<bool()>;

    /// Every callback may be empty; an empty gate allows.
    struct Options {
        AdManagerSettings adManagerSettings;
        BannerPosition bannerPosition = BannerPosition::BottomCenter;
        std::optional<Color> bannerBackgroundColor;
        Gate shouldLoadBannerViewGetter, shouldShowBannerViewGetter;
        Gate shouldLoadInterstitialGetter, shouldShowInterstitialGetter;
        /// The fewest seconds between two interstitials.
        std::function<int()> interstitialShowIntervalGetter;
        /// Given true while a full-screen advert covers the game.
        std::function<void(bool)> audioMuteStateSetter;
        bool cmpDoNotSell = false;
    };

    /// Made on first use, for the whole run.
    static Ref<AdManager> Instance();
    static inline std::optional<AdManagerSettings> ADManagerSettings;

    Event<> MaxAdInitialized, AdMobInitialized;
    Event<> BannerAdShown, BannerAdHidden, BannerAdClicked;
    Event<> AnyBannerAdLoadFailed, AdMobBannerAdLoadFailed, MaxBannerAdLoadFailed;
    Event<> InterstitialAdClosed, RewardedAdLoaded;

    /// Starts both networks; only the first call counts.
    void Init(Options options);

    /// A banner that is not loaded yet shows when it is.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    /// Whether a banner was on the screen when ShowBanner returned.
    bool IsBannerViewVisible() const { return bannerVisible_; }
    bool ShouldDisplayBannerView() const { return bannerWanted_; }

    bool ShouldShowInterstitial() const;
    bool IsInterstitialAdReady() const;
    void ShowInterstitial(InterstitialCallback interstitialCallback);
    Reply<bool> ShowInterstitialAsync();

    bool IsRewardedAdReady() const;
    void ShowRewardedAd(RewardedCallback onComplete);
    Reply<RewardedAdResult> ShowRewardedAdAsync();

    void Awake() override;
    void OnDestroy() override { ADManagerSettings.reset(); }

private:
    void AttachToMediation();
    void AttachToBackfill();
    void OnMaxAdInitialized() { MaxAdInitialized(); }
    void OnAdMobInitialized() { AdMobInitialized(); }
    void OnAnyBannerLoadFailed() { AnyBannerAdLoadFailed(); }
    void OnBannerLoadFailedMax() { MaxBannerAdLoadFailed(); }
    void OnBannerLoadFailedAdMob() { AdMobBannerAdLoadFailed(); }
    void OnMaxBannerAdLoaded();
    void OnMaxBannerAdShown();
    void OnAdMobBannerAdLoaded();
    void OnInterstitialAdClosed();

    static inline Ref<AdManager> _instance;
    Ref<MaxAdManager> _maxAdManager;
    Ref<AdMobManager> _adMobManager;
    Options options_;
    bool bannerVisible_ = false, bannerWanted_ = false;
    /// When the last mediation interstitial closed; 0 for never.
    double _lastInterstitialShownTime = 0;
};

}  // namespace dizava
