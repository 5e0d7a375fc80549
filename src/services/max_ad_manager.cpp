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
    Sdk().started.Add(*this, [this, initializeBannerView, initializeInterstitialAd] {
        ListenToBanner();
        if (initializeBannerView) SetUpBanner();
        if (initializeInterstitialAd) SetUpInterstitial();
        SetUpRewarded();
        _initializationState = InitState::Initialized;
        Initialized();
    });
    Sdk().Start({.sdkKey = Service<Settings>().Get("mediation_sdk_key"),
                 .hasUserConsent = true,
                 .doNotSell = cmpDoNotSell,
                 .creativeDebugger = false});
}

void MaxAdManager::ShowMediationDebugger() {
    if (_initializationState == InitState::Initialized) Sdk().ShowMediationDebugger();
}

void MaxAdManager::ListenToBanner() {
    MediationAds::Reports& reports = Sdk().banner;
    Follow(reports, AdFormat::Banner, bannerRetry_);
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
    Sdk().CreateBanner(UnitOf(AdFormat::Banner), _bannerPosition,
                       _bannerBackgroundColor.value_or(colors::white.WithAlpha(0)));
    Load(AdFormat::Banner);
    bannerSetUp_ = true;
    BannerAdInitialized();
}

bool MaxAdManager::TryShowBanner() {
    constexpr std::string_view operation = "MaxAdManager --> TryShowBanner";
    if (!IsStarted(operation)) return false;
    if (!bannerSetUp_) {
        SetUpBanner();
        return false;
    }
    if (!IsBannerLoaded(operation)) return false;
    bannerVisible_ = true;
    Sdk().Show(AdFormat::Banner, UnitOf(AdFormat::Banner));
    BannerAdShown();
    return true;
}

void MaxAdManager::HideBanner() {
    Sdk().HideBanner(UnitOf(AdFormat::Banner));
    bannerVisible_ = false;
}

void MaxAdManager::DestroyBanner() {
    bannerRetry_.Reset();
    _isBannerAdLoaded = bannerVisible_ = bannerSetUp_ = false;
    Sdk().DestroyBanner(UnitOf(AdFormat::Banner));
    BannerAdDestroyed();
}

void MaxAdManager::SetUpInterstitial() {
    MediationAds::Reports& reports = Sdk().interstitial;
    Follow(reports, AdFormat::Interstitial, interstitialRetry_);
    reports.displayFailed.Add(*this, [this] { EndInterstitial(false); });
    reports.hidden.Add(*this, [this] { EndInterstitial(true); });
    Load(AdFormat::Interstitial);
    interstitialSetUp_ = true;
}

bool MaxAdManager::IsInterstitialReady() const {
    return Sdk().IsReady(AdFormat::Interstitial, UnitOf(AdFormat::Interstitial));
}

void MaxAdManager::PresentInterstitial(InterstitialCallback onComplete) {
    if (!interstitialSetUp_ || !IsInterstitialReady()) {
        interstitialSetUp_ ? Load(AdFormat::Interstitial) : SetUpInterstitial();
        return Report(onComplete, false);
    }
    _interstitialShown = std::move(onComplete);
    Mute(true);
    Sdk().Show(AdFormat::Interstitial, UnitOf(AdFormat::Interstitial));
}

void MaxAdManager::EndInterstitial(bool shown) {
    Load(AdFormat::Interstitial);
    Mute(false);
    Report(_interstitialShown, shown);
}

void MaxAdManager::SetUpRewarded() {
    MediationAds::Reports& reports = Sdk().rewarded;
    Follow(reports, AdFormat::Rewarded, rewardedRetry_);
    reports.loaded.Add(*this, std::ref(RewardedAdLoaded));
    reports.loadFailed.Add(*this, [this] { Report(_rewardedAdCallback, RewardedAdResult::FailedToLoad); });
    reports.displayFailed.Add(*this, [this] {
        Load(AdFormat::Rewarded);
        Report(_rewardedAdCallback, RewardedAdResult::FailedToDisplay);
    });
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
    return Sdk().IsReady(AdFormat::Rewarded, UnitOf(AdFormat::Rewarded));
}

void MaxAdManager::PresentRewardedAd(RewardedCallback callback) {
    if (!IsRewardedReady()) {
        Report(callback, RewardedAdResult::NotLoaded);
        return Load(AdFormat::Rewarded);
    }
    _rewardedAdCallback = std::move(callback);
    Sdk().Show(AdFormat::Rewarded, UnitOf(AdFormat::Rewarded));
}

void MaxAdManager::Follow(MediationAds::Reports& reports, AdFormat format, LoadRetry& retry) {
    reports.loaded.Add(*this, [&retry] { retry.Reset(); });
    reports.loadFailed.Add(*this,
                           [this, format, &retry] { retry.Failed(*this, [format] { Load(format); }); });
    reports.revenuePaid.Add(*this, std::ref(AdRevenuePaid));
}

void MaxAdManager::Mute(bool covered) const {
    if (_audioMuteStateSetter) _audioMuteStateSetter(covered);
}

void MaxAdManager::Load(AdFormat format) {
    Sdk().Load(format, UnitOf(format));
}

const std::string& MaxAdManager::UnitOf(AdFormat format) {
    if (format == AdFormat::Banner) return Units().MaxBannerAdUnitId;
    return format == AdFormat::Interstitial ? Units().MaxInterstitialAdUnitId : Units().MaxRewardedAdUnitId;
}

}  // namespace dizava
