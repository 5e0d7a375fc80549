/*
 * Passes ad requests to two adapters and turns what they report into one set of events. Awake adds
 * the adapters; Init stores the options, publishes the settings, subscribes to the adapters and
 * starts them. The static ADManagerSettings doubles as the sign that Init has run. For banners,
 * bannerWanted_ links the request to the load events that may follow much later. Full-screen
 * requests are chained through callbacks instead: the mediation outcome decides whether the
 * backfill adapter is asked.
 */
#include "services/ad_manager.hpp"

#include "platform/analytics.hpp"
#include "services/ad_mob_manager.hpp"
#include "services/max_ad_manager.hpp"

namespace dizava {
namespace {

using Max = MediationAds::BannerPosition;
using Mob = BackfillAds::AdPosition;

// Both in the order of BannerPosition.
constexpr Max _maxBannerPositions[] = {Max::TopLeft,    Max::TopCenter,    Max::TopRight,
                                       Max::Centered,   Max::CenterLeft,   Max::CenterRight,
                                       Max::BottomLeft, Max::BottomCenter, Max::BottomRight};
// Indexed by the BannerPosition value, so a new position needs an entry at the same place in both
// tables. Here the three middle positions all become Center.
constexpr Mob _adMobBannerPosition[] = {Mob::TopLeft,    Mob::Top,    Mob::TopRight,
                                        Mob::Center,     Mob::Center, Mob::Center,
                                        Mob::BottomLeft, Mob::Bottom, Mob::BottomRight};

bool Allows(const AdManager::Gate& gate) {
    return !gate || gate();
}

void OnMaxAdRevenuePaid(const MediationAds::AdInfo& info) {
    // A failure while reporting revenue is logged and goes no further, so it does not reach the
    // event that called this.
    try {
        Service<Analytics>().LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                        {"ad_source", info.networkName},
                                                        {"ad_unit_name", info.adUnitIdentifier},
                                                        {"ad_format", info.adFormat},
                                                        {"value", info.revenue},
                                                        {"currency", "USD"}});
    } catch (const std::exception& error) {
        LogError("AdManager --> OnMaxAdRevenuePaid() --> {}", error.what());
    }
}

}  // namespace

Ref<AdManager> AdManager::Instance() {
    if (!_instance) _instance = PersistentRoot().AddChild("AdManager").Add<AdManager>();
    return _instance;
}

// The adapters exist before Init, which ShowRewardedAd needs, as it calls them without looking at
// the settings.
void AdManager::Awake() {
    _maxAdManager = node.Add<MaxAdManager>();
    _adMobManager = node.Add<AdMobManager>();
}

void AdManager::Init(Options options) {
    if (ADManagerSettings) return;
    options_ = std::move(options);
    // Has to be set before the adapters start, since AdAdapter::Units() reads it and throws while
    // it is empty.
    ADManagerSettings = options_.adManagerSettings;
    // The load gates are asked once for the adapters' start; the show methods ask them again at
    // each request.
    const bool loadBanners = Allows(options_.shouldLoadBannerViewGetter);
    const bool loadInterstitials = Allows(options_.shouldLoadInterstitialGetter);
    const int position = static_cast<int>(options_.bannerPosition);
    // Subscribing comes before the adapters' Init, so nothing they raise while starting is missed.
    AttachToMediation();
    AttachToBackfill();
    _adMobManager->Init(_adMobBannerPosition[position], loadBanners,
                        ADManagerSettings->IsAdMobInterstitialBackFillUse && loadInterstitials);
    _maxAdManager->Init(_maxBannerPositions[position], loadBanners, loadInterstitials,
                        options_.bannerBackgroundColor, options_.audioMuteStateSetter, options_.cmpDoNotSell);
}

void AdManager::AttachToMediation() {
    MaxAdManager& adapter = *_maxAdManager;
    adapter.Initialized.Add(*this, &AdManager::OnMaxAdInitialized);
    adapter.AdRevenuePaid.Add(*this, OnMaxAdRevenuePaid);
    adapter.BannerAdLoaded.Add(*this, &AdManager::OnMaxBannerAdLoaded);
    // One failed load raises two events: the general one and the one for its network.
    adapter.BannerAdLoadFailed.Add(*this, &AdManager::OnAnyBannerLoadFailed);
    adapter.BannerAdLoadFailed.Add(*this, &AdManager::OnBannerLoadFailedMax);
    adapter.BannerAdShown.Add(*this, &AdManager::OnMaxBannerAdShown);
    // std::ref hands over the event itself, not a copy, so listeners added to it later are reached
    // too.
    adapter.BannerAdShown.Add(*this, std::ref(BannerAdShown));
    adapter.BannerAdClicked.Add(*this, std::ref(BannerAdClicked));
    adapter.RewardedAdLoaded.Add(*this, std::ref(RewardedAdLoaded));
    Service<MediationAds>().interstitial.hidden.Add(*this, &AdManager::OnInterstitialAdClosed);
}

void AdManager::AttachToBackfill() {
    AdMobManager& adapter = *_adMobManager;
    adapter.Initialized.Add(*this, &AdManager::OnAdMobInitialized);
    adapter.BannerViewLoaded.Add(*this, &AdManager::OnAdMobBannerAdLoaded);
    adapter.BannerViewLoadFailed.Add(*this, &AdManager::OnAnyBannerLoadFailed);
    adapter.BannerViewLoadFailed.Add(*this, &AdManager::OnBannerLoadFailedAdMob);
    adapter.BannerViewShown.Add(*this, std::ref(BannerAdShown));
    adapter.BannerViewClicked.Add(*this, std::ref(BannerAdClicked));
    adapter.RewardedAdLoaded.Add(*this, std::ref(RewardedAdLoaded));
}

void AdManager::ShowBanner() {
    // A refused request leaves bannerWanted_ as it was, so on its own it does not make a later
    // load show a banner.
    if (!Allows(options_.shouldLoadBannerViewGetter) || !Allows(options_.shouldShowBannerViewGetter)) return;
    // While a banner is already wanted, a further call does nothing and bannerVisible_ keeps its
    // value.
    if (std::exchange(bannerWanted_, true)) return;
    // The backfill banner is tried only when the mediation one does not show. If both fail,
    // bannerWanted_ stays set and the load handlers below take over.
    bannerVisible_ = _maxAdManager->TryShowBanner() || _adMobManager->TryShowBannerView();
}

void AdManager::OnMaxBannerAdLoaded() {
    if (!bannerWanted_) return;
    // A mediation banner that arrives late takes the place of a backfill banner already showing.
    if (!_maxAdManager->IsBannerAdVisible()) _maxAdManager->TryShowBanner();
    _adMobManager->HideBannerView();
}

void AdManager::OnMaxBannerAdShown() {
    _adMobManager->HideBannerView();
}

void AdManager::OnAdMobBannerAdLoaded() {
    // The backfill banner steps in only while neither banner is visible, so it does not displace a
    // mediation one.
    if (bannerWanted_ && !_adMobManager->IsBannerViewVisible() && !_maxAdManager->IsBannerAdVisible())
        _adMobManager->TryShowBannerView();
}

void AdManager::HideBanner() {
    if (ADManagerSettings) {
        _maxAdManager->HideBanner();
        _adMobManager->HideBannerView();
    }
    // Clearing the wish keeps a load that finishes later from bringing the banner back. The flags
    // and the event follow even before Init, when there is nothing to hide.
    bannerVisible_ = bannerWanted_ = false;
    BannerAdHidden();
}

void AdManager::DestroyBanner() {
    if (ADManagerSettings) {
        _maxAdManager->DestroyBanner();
        _adMobManager->DestroyBannerView();
    }
    // Unlike HideBanner, this raises no BannerAdHidden.
    bannerVisible_ = bannerWanted_ = false;
}

bool AdManager::ShouldShowInterstitial() const {
    if (!Allows(options_.shouldLoadInterstitialGetter) || !Allows(options_.shouldShowInterstitialGetter))
        return false;
    // Without an interval, or before a first interstitial has closed, nothing has to be waited
    // for.
    if (!options_.interstitialShowIntervalGetter || _lastInterstitialShownTime == 0) return true;
    // With an interval of 60 and a closing at 100, a request at 130 is refused and one at 160
    // allowed.
    return RealTime() - _lastInterstitialShownTime >= options_.interstitialShowIntervalGetter();
}

bool AdManager::IsInterstitialAdReady() const {
    if (!ADManagerSettings || !ShouldShowInterstitial()) return false;
    // The backfill counts under the same setting that ShowInterstitial checks before turning to
    // it, so readiness and showing agree.
    return _maxAdManager->IsInterstitialReady() ||
           (ADManagerSettings->IsAdMobInterstitialBackFillUse && _adMobManager->IsInterstitialReady());
}

void AdManager::ShowInterstitial(InterstitialCallback interstitialCallback) {
    if (!ADManagerSettings || !ShouldShowInterstitial()) return Report(interstitialCallback, false);
    // The lambda is mutable because Report clears the callback it holds.
    _maxAdManager->ShowInterstitial([this, interstitialCallback](bool shown) mutable {
        // The answer is final when the advert was shown or no backfill is in use; otherwise the
        // callback travels on and the backfill adapter answers it.
        if (shown || !ADManagerSettings->IsAdMobInterstitialBackFillUse)
            return Report(interstitialCallback, shown);
        _adMobManager->ShowInterstitial(interstitialCallback);
    });
}

void AdManager::OnInterstitialAdClosed() {
    // Taken at closing, so the time an advert was open does not count towards the interval.
    _lastInterstitialShownTime = RealTime();
    InterstitialAdClosed();
}

bool AdManager::IsRewardedAdReady() const {
    return ADManagerSettings && (_maxAdManager->IsRewardedReady() || _adMobManager->IsRewardedAdReady());
}

void AdManager::ShowRewardedAd(RewardedCallback onComplete) {
    _maxAdManager->ShowRewardedAd([this, onComplete](RewardedAdResult result) mutable {
        // A cancelled advert ends the request as a rewarded one does, so nobody who closes one is
        // shown a second. Other results, NotInitialized among them, go on to the backfill adapter.
        if (result == RewardedAdResult::Rewarded || result == RewardedAdResult::Cancelled)
            return Report(onComplete, result);
        _adMobManager->ShowRewardedAd(onComplete);
    });
}

Reply<bool> AdManager::ShowInterstitialAsync() {
    const Promise<bool> outcome;
    // The lambda keeps its own copy of the promise, so it can resolve the reply after this method
    // has returned. A refused request resolves it before GetReply is reached.
    ShowInterstitial([outcome](bool shown) { outcome.Resolve(shown); });
    return outcome.GetReply();
}

Reply<RewardedAdResult> AdManager::ShowRewardedAdAsync() {
    const Promise<RewardedAdResult> outcome;
    ShowRewardedAd([outcome](RewardedAdResult result) { outcome.Resolve(result); });
    return outcome.GetReply();
}

}  // namespace dizava
