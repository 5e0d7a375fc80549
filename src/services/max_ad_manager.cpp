/*
 * Drives banner, interstitial and rewarded adverts through one mediation service. Init registers a
 * handler and starts the service; when that reports back, the handler sets up the formats and
 * announces that the adapter is ready. From then on the service's reports drive the state: they
 * set the banner flag, retry failed loads, switch the sound and answer the stored callback of the
 * request being shown. After a full-screen advert ends, the next one is loaded at once.
 */
#include "services/max_ad_manager.hpp"

#include "platform/settings.hpp"

namespace dizava {
namespace {

MediationAds& Sdk() {
    return Service<MediationAds>();
}

}  // namespace

void MaxAdManager::Init(MediationAds::BannerPosition bannerPosition, bool initializeBannerView,
                        bool initializeInterstitialAd, std::optional<Color> bannerBackgroundColor,
                        std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell) {
    if (!BeginInit()) return;
    _bannerPosition = bannerPosition;
    _bannerBackgroundColor = bannerBackgroundColor;
    _audioMuteStateSetter = std::move(audioMuteStateSetter);
    // Added before Start, so that the report cannot come before its handler. The two flags are
    // captured by value because the handler may run after Init has returned.
    Sdk().started.Add(*this, [this, initializeBannerView, initializeInterstitialAd] {
        // Kept apart from SetUpBanner, which runs again after DestroyBanner; listeners added there
        // would pile up and handle each report several times.
        ListenToBanner();
        if (initializeBannerView) SetUpBanner();
        if (initializeInterstitialAd) SetUpInterstitial();
        SetUpRewarded();
        // Set before the event, so that a listener which calls ShowMediationDebugger already gets
        // through.
        _initializationState = InitState::Initialized;
        Initialized();
    });
    Sdk().Start({.sdkKey = Service<Settings>().Get(SDKKey),
                 .hasUserConsent = true,
                 .doNotSell = cmpDoNotSell,
                 .creativeDebugger = false});
}

void MaxAdManager::ShowMediationDebugger() {
    if (_initializationState == InitState::Initialized) Sdk().ShowMediationDebugger();
}

void MaxAdManager::ListenToBanner() {
    MediationAds::Reports& reports = Sdk().banner;
    Follow(reports, AdFormat::Banner, _retryAttemptBanner);
    reports.loaded.Add(*this, [this] {
        _isBannerAdLoaded = true;
        BannerAdLoaded();
    });
    reports.loadFailed.Add(*this, [this] {
        _isBannerAdLoaded = false;
        BannerAdLoadFailed();
    });
    reports.clicked.Add(*this, std::ref(BannerAdClicked));
}

void MaxAdManager::SetUpBanner() {
    Sdk().CreateBanner(BannerAdUnitId(), _bannerPosition,
                       _bannerBackgroundColor.value_or(colors::white.WithAlpha(0)));
    Load(AdFormat::Banner);
    _bannerInitializationState = InitState::Initialized;
    BannerAdInitialized();
}

// True only when the banner was really put on show. The first call for a banner not yet set up
// merely creates and loads it and returns false, so the caller has to ask again later.
bool MaxAdManager::TryShowBanner() {
    if (!IsStarted("MaxAdManager --> TryShowBanner")) return false;
    if (_bannerInitializationState != InitState::Initialized) {
        SetUpBanner();
        return false;
    }
    if (!_isBannerAdLoaded) {
        LogInfo("MaxAdManager --> TryShowBanner() --> Not loaded!");
        return false;
    }
    bannerVisible_ = true;
    Sdk().Show(AdFormat::Banner, BannerAdUnitId());
    BannerAdShown();
    return true;
}

// Keeps the banner's setup and its loaded flag, so the next TryShowBanner can show it without a
// new load; after DestroyBanner it has to be created again.
void MaxAdManager::HideBanner() {
    Sdk().HideBanner(BannerAdUnitId());
    bannerVisible_ = false;
}

void MaxAdManager::DestroyBanner() {
    _retryAttemptBanner.Reset();
    _isBannerAdLoaded = bannerVisible_ = false;
    _bannerInitializationState = InitState::NotInitialized;
    Sdk().DestroyBanner(BannerAdUnitId());
    BannerAdDestroyed();
}

void MaxAdManager::SetUpInterstitial() {
    MediationAds::Reports& reports = Sdk().interstitial;
    Follow(reports, AdFormat::Interstitial, _retryAttemptInterstitial);
    reports.displayFailed.Add(*this, [this] { EndInterstitial(false); });
    reports.hidden.Add(*this, [this] { EndInterstitial(true); });
    Load(AdFormat::Interstitial);
    _interstitialInitializationState = InitState::Initialized;
}

bool MaxAdManager::IsInterstitialReady() const {
    return Sdk().IsReady(AdFormat::Interstitial, InterstitialAdUnitId());
}

void MaxAdManager::PresentInterstitial(InterstitialCallback onComplete) {
    const bool isSetUp = _interstitialInitializationState == InitState::Initialized;
    // A request that cannot be met is answered with false at once and does not wait, but it starts
    // a load, or the whole setup if there was none, for the sake of a later request.
    if (!isSetUp || !IsInterstitialReady()) {
        isSetUp ? Load(AdFormat::Interstitial) : SetUpInterstitial();
        return Report(onComplete, false);
    }
    // The callback is stored and the sound muted before Show, since the reports that use the one
    // and undo the other may follow from it. Both endings, hidden and failed, pass through
    // EndInterstitial, so the mute is lifted either way.
    _interstitialShown = std::move(onComplete);
    Mute(true);
    Sdk().Show(AdFormat::Interstitial, InterstitialAdUnitId());
}

void MaxAdManager::EndInterstitial(bool shown) {
    Load(AdFormat::Interstitial);
    Mute(false);
    Report(_interstitialShown, shown);
}

void MaxAdManager::SetUpRewarded() {
    MediationAds::Reports& reports = Sdk().rewarded;
    Follow(reports, AdFormat::Rewarded, _retryAttemptRewarded);
    reports.loaded.Add(*this, std::ref(RewardedAdLoaded));
    reports.loadFailed.Add(*this, [this] { Report(_rewardedAdCallback, RewardedAdResult::FailedToLoad); });
    reports.displayFailed.Add(*this, [this] {
        Load(AdFormat::Rewarded);
        Report(_rewardedAdCallback, RewardedAdResult::FailedToDisplay);
    });
    // Mutes on the report that the advert is displayed, not before Show as interstitials do. That
    // is why the handler for a failed display has no mute to lift.
    reports.displayed.Add(*this, [this] { Mute(true); });
    reports.rewardReceived.Add(*this, [this] { Report(_rewardedAdCallback, RewardedAdResult::Rewarded); });
    reports.hidden.Add(*this, [this] {
        Load(AdFormat::Rewarded);
        Mute(false);
        Report(_rewardedAdCallback, RewardedAdResult::Cancelled);  // a rewarded request no longer waits
    });
    Load(AdFormat::Rewarded);
}

bool MaxAdManager::IsRewardedReady() const {
    return Sdk().IsReady(AdFormat::Rewarded, RewardedAdUnitId());
}

void MaxAdManager::PresentRewardedAd(RewardedCallback rewardedAdCallback) {
    if (!IsRewardedReady()) {
        Report(rewardedAdCallback, RewardedAdResult::NotLoaded);
        return Load(AdFormat::Rewarded);
    }
    // Stored only once an advert is ready, so a refused request hears NotLoaded and nothing from
    // later reports.
    _rewardedAdCallback = std::move(rewardedAdCallback);
    Sdk().Show(AdFormat::Rewarded, RewardedAdUnitId());
}

// The handlers keep a reference to retry, so it must be a member that lives as long as they do.
// Each format passes its own, which keeps the failures of one from affecting the retries of
// another. Call it once for each format, or each failure would be retried twice.
void MaxAdManager::Follow(MediationAds::Reports& reports, AdFormat format, LoadRetry& retry) {
    reports.loaded.Add(*this, [&retry] { retry.Reset(); });
    reports.loadFailed.Add(*this,
                           [this, format, &retry] { retry.Failed(*this, [format] { Load(format); }); });
    // The reference wrapper makes the handler raise this object's own event, and so reach
    // listeners added to it later; a copy would not.
    reports.revenuePaid.Add(*this, std::ref(AdRevenuePaid));
}

void MaxAdManager::Mute(bool covered) const {
    if (_audioMuteStateSetter) _audioMuteStateSetter(covered);
}

void MaxAdManager::Load(AdFormat format) {
    Sdk().Load(format, UnitOf(format));
}

// Any format other than the first two is taken as rewarded, so a new one needs its own branch.
const std::string& MaxAdManager::UnitOf(AdFormat format) {
    if (format == AdFormat::Banner) return BannerAdUnitId();
    return format == AdFormat::Interstitial ? InterstitialAdUnitId() : RewardedAdUnitId();
}

}  // namespace dizava
