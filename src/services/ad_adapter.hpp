#pragma once

#include "base/event.hpp"
#include "engine/component.hpp"
#include "services/ad_types.hpp"

/// What the adapters of the two ad networks share.
namespace dizava {

/// Gives a request its one outcome: calls the callback, if there is one, and clears it.
template <class Result>
void Report(std::function<void(Result)>& waiting, Result result) {
    if (const auto callback = std::exchange(waiting, nullptr)) callback(result);
}

/// Runs `action` on `host` after seconds that no time scale stretches.
SequenceHandle AfterUnscaled(Component& host, float seconds, std::function<void()> action);

/// Repeats a failed load after 2, 4, 8, 16, 32 and from then on 64 seconds. At most one repeat is pending,
/// however many loads were asked for meanwhile.
class LoadRetry {
public:
    void Failed(Component& host, std::function<void()> load);
    void Reset();

private:
    int retryAttempt_ = 0;
    SequenceHandle pending_;
};

class AdAdapter : public Component {
public:
    Event<> Initialized, BannerAdInitialized, BannerAdDestroyed, RewardedAdLoaded;

    /// The callbacks may be empty, and may run before these return.
    void ShowInterstitial(InterstitialCallback onComplete);
    void ShowRewardedAd(RewardedCallback callback);

protected:
    /// The same, once the network has started.
    virtual void PresentInterstitial(InterstitialCallback onComplete) = 0;
    virtual void PresentRewardedAd(RewardedCallback callback) = 0;

    /// False for every call but the first.
    bool BeginInit();
    /// When it has not, logs the state under the name of the operation that asks.
    bool IsStarted(std::string_view operation) const;

    static const AdManagerSettings& Units();

    InitState _initializationState = InitState::NotInitialized;
    bool _isBannerAdLoaded = false;
};

}  // namespace dizava
