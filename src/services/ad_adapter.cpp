/*
 * Holds the timer, the waits between failed loads and the start checks that the ad adapters share.
 * A show request either goes on to the adapter's own Present method or, before the network has
 * started, is answered at once with a failure.
 */
#include "services/ad_adapter.hpp"

#include "services/ad_manager.hpp"
#include "services/coroutine_manager.hpp"

namespace dizava {

SequenceHandle AfterUnscaled(Component& host, float seconds, std::function<void()> action) {
    return CoroutineManagerExtensions::StartCoroutine(
        CoroutineManager::RunDelayedCoroutine(seconds, std::move(action), {},
                                              TimeHelper::UnscaledDeltaTimeFunc),
        host);
}

void LoadRetry::Failed(Component& host, std::function<void()> load) {
    constexpr int mostDoublings = 6;
    // Raised before use: the first failure waits 1 << 1 = 2 seconds, the sixth and later ones 1 <<
    // 6 = 64.
    retryAttempt_ = std::min(mostDoublings, retryAttempt_ + 1);
    // Must precede the assignment, which overwrites the handle to the earlier repeat.
    pending_.Stop();
    pending_ = AfterUnscaled(host, static_cast<float>(1 << retryAttempt_), std::move(load));
}

void LoadRetry::Reset() {
    retryAttempt_ = 0;
    // Also drops a repeat still waiting; the next failure starts again at 2 seconds.
    pending_.Stop();
}

void AdAdapter::ShowInterstitial(InterstitialCallback onComplete) {
    if (_initializationState == InitState::Initialized) return PresentInterstitial(std::move(onComplete));
    LogInfo("ShowInterstitial() --> Not initialized!");
    Report(onComplete, false);
}

void AdAdapter::ShowRewardedAd(RewardedCallback callback) {
    if (IsStarted("ShowRewardedAd")) return PresentRewardedAd(std::move(callback));
    Report(callback, RewardedAdResult::NotInitialized);
}

bool AdAdapter::BeginInit() {
    if (_initializationState != InitState::NotInitialized) return false;
    _initializationState = InitState::Initializing;
    return true;
}

bool AdAdapter::IsStarted(std::string_view operation) const {
    if (_initializationState == InitState::Initialized) return true;
    LogInfo("{}() --> {}!", operation,
            _initializationState == InitState::Initializing ? "Initializing" : "NotInitialized");
    return false;
}

const AdManagerSettings& AdAdapter::Units() {
    // Throws std::bad_optional_access while no settings are present.
    return AdManager::ADManagerSettings.value();
}

}  // namespace dizava
