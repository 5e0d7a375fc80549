/*
 * Runs the backfill network's banner, interstitial and rewarded videos for the code that asks for
 * adverts. Init starts the network and OnStarted, called once the start is reported, builds the
 * full-screen slots and begins the first loads. The banner is handled here with its own retry,
 * while each interstitial or rewarded slot looks after its own loading. Network reports are
 * wrapped by Posted, so they arrive on the main thread and are dropped once their owner is gone.
 */
#include "services/ad_mob_manager.hpp"

#include <algorithm>

namespace dizava {

void AdMobManager::Init(BackfillAds::AdPosition bannerViewPosition, bool initializeBannerView,
                        bool initializeInterstitialAd) {
    if (!BeginInit()) return;
    _bannerViewPosition = bannerViewPosition;
    // The flags are captured by value because Init has returned by the time the start is reported.
    Service<BackfillAds>().Start(
        Posted(*this, [=, this] { OnStarted(initializeBannerView, initializeInterstitialAd); }));
}

void AdMobManager::OnStarted(bool initializeBannerView, bool initializeInterstitialAd) {
    _initializationState = InitState::Initialized;
    if (initializeBannerView) RequestBanner();
    // Built even when no interstitial is to be loaded yet, since PresentInterstitial dereferences
    // it; its Show then makes the first request.
    _interstitialAd.emplace(*this, InterstitialAdUnitId());
    if (initializeInterstitialAd) RequestInterstitialAd();
    // The list keeps this slot's address when a second is added, which matters because pending
    // callbacks hold that address.
    _rewardedAdElements.emplace_back(*this, RewardedAdUnitId()).RequestRewardedAd();
    if (Units().IsAdMob2NdRewardedBackFillUse)
        _rewardedAdElements.emplace_back(*this, RewardedAdUnitIdSecond()).RequestRewardedAd();
    Initialized();
}

void AdMobManager::RequestBanner() {
    LogInfo("Creating banner view.");
    DestroyBannerView();
    // Comes before the view, because the reports below need the Banner as their owner. Destroying
    // the old one above silences its late reports, so they cannot change the new banner's state.
    Banner& banner = _bannerView.emplace();
    const auto paid = [this](const BackfillAds::AdValue& value) {
        LogInfo("Banner view paid {} {}.", value.value, value.currencyCode);
        BannerViewAdPaid();
    };
    banner.view =
        Service<BackfillAds>().CreateBanner(BannerAdUnitId(), _bannerViewPosition,
                                            {.loaded = Posted(banner, [this] { OnBannerLoaded(); }),
                                             .loadFailed = Posted(banner, [this] { OnBannerLoadFailed(); }),
                                             .clicked = Posted(banner, [this] { BannerViewClicked(); }),
                                             .paid = Posted(banner, paid)});
    banner.view->Hide();  // or it would flash between its load and the report of that
    LogInfo("Banner view created.");
    LogInfo("Loading banner ad.");
    banner.view->Load();
    BannerAdInitialized();
}

void AdMobManager::OnBannerLoaded() {
    LogInfo("Banner view loaded an ad with response : {}", _bannerView->view->ResponseInfo());
    _retryAttemptBannerView.Reset();
    _isBannerAdLoaded = true;
    BannerViewLoaded();
}

// The failed view stays in _bannerView until the retry replaces it, so TryShowBannerView meanwhile
// answers false instead of starting a second request.
void AdMobManager::OnBannerLoadFailed() {
    _isBannerAdLoaded = false;
    BannerViewLoadFailed();
    _retryAttemptBannerView.Failed(*this, [this] { RequestBanner(); });
}

// True means that a loaded banner was shown by this call. Without a banner it only starts a load,
// and OnBannerLoaded does not show the result, so the caller has to ask again.
bool AdMobManager::TryShowBannerView() {
    if (!IsStarted("AdMobManager --> TryShowBannerView")) return false;
    if (!_bannerView) {
        RequestBanner();
        return false;
    }
    if (!_isBannerAdLoaded) {
        LogInfo("AdMobManager --> TryShowBannerView() --> Not loaded!");
        return false;
    }
    bannerVisible_ = true;
    _bannerView->view->Show();
    BannerViewShown();
    return true;
}

// Keeps the view and its loaded state, so the next TryShowBannerView needs no new load.
void AdMobManager::HideBannerView() {
    if (_bannerView) _bannerView->view->Hide();
    bannerVisible_ = false;
}

void AdMobManager::DestroyBannerView() {
    _isBannerAdLoaded = bannerVisible_ = false;
    if (!_bannerView) return;
    _bannerView.reset();
    BannerAdDestroyed();
}

// Needs OnStarted to have run, as that is where _interstitialAd is made.
void AdMobManager::PresentInterstitial(InterstitialCallback onComplete) {
    _interstitialAd->Show(std::move(onComplete));
}

bool AdMobManager::IsRewardedAdReady() const {
    return std::ranges::any_of(_rewardedAdElements, &RewardedAdElement::IsRewardedAdReady);
}

// Slots are tried in the order they were added, and the first that can show takes the callback. A
// slot that fails does not keep it, so it can be offered to the next; when none shows, it is
// answered here with NotLoaded.
void AdMobManager::PresentRewardedAd(RewardedCallback callback) {
    for (RewardedAdElement& slot : _rewardedAdElements) {
        if (slot.ShowRewardedAd(callback)) return;
    }
    Report(callback, RewardedAdResult::NotLoaded);
}

}  // namespace dizava
