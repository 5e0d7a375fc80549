#pragma once

#include "platform/backfill_ads.hpp"
#include "services/ad_adapter.hpp"
#include "services/thread_dispatcher.hpp"

namespace dizava {

class AdMobManager;

/// A report that any thread may call: `handler` gets it on the main thread, unless `owner` is gone by then.
template <class Handler>
auto Posted(const Referable& owner, Handler handler) {
    return [owner = Ref<const Referable>(owner), handler](auto... arguments) {
        ThreadDispatcher::AddAction([=] {
            if (owner) handler(arguments...);
        });
    };
}

/// Keeps one full-screen advert of the backfill network loaded.
class BackfillSlot : public Referable {
public:
    BackfillSlot(AdMobManager& parent, AdFormat format, std::string unit);

    bool CanShow() const { return advert_ && advert_->CanShow(); }
    /// Replaces the advert that is held.
    void Request();
    void Destroy();

protected:
    /// Shows the advert when it can; a stale one is replaced.
    bool TryShow();
    bool HoldsAdvert() const { return advert_ != nullptr; }

    virtual void OnLoaded() {}
    virtual void OnLoadFailed() {}
    virtual void OnClosed() = 0;
    virtual void OnFailedToShow() = 0;
    virtual void OnPaid() = 0;
    virtual void OnRewarded() {}

    AdMobManager& _parent;

private:
    void Receive(std::shared_ptr<BackfillAds::FullScreenAd> advert, const std::string& error);
    BackfillAds::ShowReports MakeReports();

    AdFormat format_;
    std::string unit_;
    std::shared_ptr<BackfillAds::FullScreenAd> advert_;
    bool loading_ = false;
    LoadRetry retry_;
};

class InterstitialAdElement final : public BackfillSlot {
public:
    InterstitialAdElement(AdMobManager& parent, std::string unit)
        : BackfillSlot(parent, AdFormat::Interstitial, std::move(unit)) {}

    void Show(InterstitialCallback onComplete);

private:
    void OnClosed() override;
    void OnFailedToShow() override { Report(_interstitialAdCallback, false); }
    void OnPaid() override;

    InterstitialCallback _interstitialAdCallback;
};

class RewardedAdElement final : public BackfillSlot {
public:
    RewardedAdElement(AdMobManager& parent, std::string unit)
        : BackfillSlot(parent, AdFormat::Rewarded, std::move(unit)) {}

    bool IsRewardedAdReady() const { return CanShow(); }
    void RequestRewardedAd() { Request(); }
    void DestroyRewardedAd() { Destroy(); }
    /// The callback is kept only when a video is shown.
    bool ShowRewardedAd(const RewardedCallback& callback);

private:
    void OnLoaded() override;
    void OnLoadFailed() override { Report(_rewardedAdCallback, RewardedAdResult::FailedToLoad); }
    void OnClosed() override;
    void OnFailedToShow() override { Report(_rewardedAdCallback, RewardedAdResult::FailedToDisplay); }
    void OnPaid() override;
    void OnRewarded() override;

    RewardedCallback _rewardedAdCallback;
    bool _isRewardedAdRewardEarned = false;
    SequenceHandle closing_;
};

}  // namespace dizava
