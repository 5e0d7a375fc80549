/*
 * Starts the consent step and then the adverts, supplying the rules for when interstitials may
 * load and show and how the music reacts. The show methods pass requests on to AdManager; the
 * asynchronous ones go through HandOn, which serves both a callback and an awaiting caller.
 */
#include "services/my_ad_manager.hpp"

#include "meta/sound_manager.hpp"
#include "progress/counters.hpp"
#include "services/firebase_remote_config_controller.hpp"
#include "services/tovra_gdpr_manager.hpp"

namespace dizava {
namespace {

// Handed over as a function, so each call compares the current progress with the current remote
// value: with a start level of 7, an index of 6 gives false and 7 gives true.
bool InterstitialsHaveBegun() {
    return StaticGameDataController::highestPuzzleIndex() >=
           FirebaseRemoteConfigController::InterstitialStartLevel();
}

void PauseMusicWhile(bool covered) {
    covered ? SoundManager::instance->PauseBgMusic() : SoundManager::instance->PlayBgMusic();
}

void StartAds(const AdManagerSettings& settings) {
    AdManager::Instance()->Init({.adManagerSettings = settings,
                                 .bannerPosition = BannerPosition::BottomCenter,
                                 .bannerBackgroundColor = colors::white.WithAlpha(0),
                                 .shouldLoadInterstitialGetter = InterstitialsHaveBegun,
                                 .shouldShowInterstitialGetter = InterstitialsHaveBegun,
                                 .audioMuteStateSetter = PauseMusicWhile,
                                 .cmpDoNotSell = TovraGdprManager::IsDoNotSell()});
}

// Both parameters are taken by value because the coroutine may outlive the call that made it. The
// callback runs before the awaiting caller gets the result.
template <class Result>
Task<Result> HandOn(Reply<Result> outcome, std::function<void(Result)> onComplete) {
    const Result result = co_await outcome;
    if (onComplete) onComplete(result);
    co_return result;
}

}  // namespace

void MyAdManager::Start() {
    LogInfo("MyAdManager Started...");
    // The settings are copied into the callback, so it does not depend on this object when consent
    // completes.
    TovraGdprManager::Instance()->Init([settings = adManagerSettings] { StartAds(settings); });
}

void MyAdManager::ShowInterstitial(InterstitialCallback onComplete) {
    AdManager::Instance()->ShowInterstitial(std::move(onComplete));
}

void MyAdManager::ShowRewardedAd(RewardedCallback onComplete) {
    AdManager::Instance()->ShowRewardedAd(std::move(onComplete));
}

Task<bool> MyAdManager::ShowInterstitialAsync(InterstitialCallback onComplete) {
    return HandOn(AdManager::Instance()->ShowInterstitialAsync(), std::move(onComplete));
}

Task<RewardedAdResult> MyAdManager::ShowRewardedAdAsync(RewardedCallback onComplete) {
    return HandOn(AdManager::Instance()->ShowRewardedAdAsync(), std::move(onComplete));
}

}  // namespace dizava
