/*
 * Drives the cycle of a full-screen advert: load, hold, show and load again. Request starts a load
 * whose answer reaches Receive, which keeps the advert or schedules a retry. TryShow hands the
 * advert a set of reports that lead to the virtual hooks, where the interstitial and rewarded
 * elements answer the caller's callback. The reports are posted to the main thread and tied to the
 * slot, so none runs after the slot is destroyed.
 */
#include "services/backfill_slots.hpp"

#include "services/ad_mob_manager.hpp"

namespace dizava {
namespace {

// Most entries are plain text or prefixes, but `paid` is a format pattern taking the amount as {0}
// and the currency as {1}.
struct LogLines {
    const char *loading, *requestFailed, *destroying, *loaded, *emptyReport, *failedToShow, *paid;
};

// The tables are static, so the returned reference stays valid. Any format other than Rewarded
// gets the interstitial lines.
const LogLines& LinesOf(AdFormat format) {
    static constexpr LogLines interstitial{
        .loading = "Loading interstitial ad.",
        .requestFailed = "RequestInterstitialAd() --> ",
        .destroying = "Destroying interstitial ad.",
        .loaded = "Interstitial ad loaded with response : ",
        .emptyReport = "Unexpected error: Interstitial load event fired with null ad and null error.",
        .failedToShow = "Interstitial ad failed to open full screen content with error : ",
        .paid = "Interstitial ad paid {0} {1}."};
    static constexpr LogLines rewarded{
        .loading = "Loading rewarded ad.",
        .requestFailed = "RequestRewardedAd() --> ",
        .destroying = "Destroying rewarded ad.",
        .loaded = "Rewarded ad loaded with response : ",
        .emptyReport = "Unexpected error: Rewarded load event fired with null ad and null error.",
        .failedToShow = "Rewarded ad failed to open full screen content with error : ",
        .paid = "Rewarded ad paid {0} {1}."};
    return format == AdFormat::Rewarded ? rewarded : interstitial;
}

}  // namespace

// The manager is kept by reference, so it has to outlive the slot.
BackfillSlot::BackfillSlot(AdMobManager& parent, AdFormat format, std::string unit)
    : _parent(parent), format_(format), unit_(std::move(unit)) {}

void BackfillSlot::Request() {
    try {
        // Must precede setting loading_, because Destroy clears that flag when it drops an advert.
        Destroy();
        LogInfo("{}", LinesOf(format_).loading);
        loading_ = true;
        Service<BackfillAds>().Load(format_, unit_,
                                    Posted(*this, std::bind_front(&BackfillSlot::Receive, this)));
    } catch (const std::exception& error) {
        LogError("{}{}", LinesOf(format_).requestFailed, error.what());
    }
}

void BackfillSlot::Destroy() {
    if (!advert_) return;
    LogInfo("{}", LinesOf(format_).destroying);
    loading_ = false;
    advert_.reset();
}

// Only an advert without an error text counts as loaded. An advert that comes with an error is
// dropped and retried like a plain failure, and if both are missing the odd report is logged
// first.
void BackfillSlot::Receive(std::shared_ptr<BackfillAds::FullScreenAd> advert, const std::string& error) {
    loading_ = false;
    if (advert && error.empty()) {
        LogInfo("{}{}", LinesOf(format_).loaded, advert->ResponseInfo());
        advert_ = std::move(advert);
        retry_.Reset();
        return OnLoaded();
    }
    if (error.empty()) LogError("{}", LinesOf(format_).emptyReport);
    // The retry calls the slot by its bare address, which relies on the slot living as long as the
    // manager that owns it.
    retry_.Failed(_parent, [this] { Request(); });
    OnLoadFailed();
}

// A held advert that can no longer be shown is replaced for a later call, and this call still
// answers false. With nothing held it requests nothing, since a load or a retry may already be on
// its way.
bool BackfillSlot::TryShow() {
    if (CanShow()) {
        advert_->Show(MakeReports());
        return true;
    }
    if (advert_ && !loading_) Request();
    return false;
}

BackfillAds::ShowReports BackfillSlot::MakeReports() {
    const auto failed = [this](const std::string& error) {
        LogError("{}{}", LinesOf(format_).failedToShow, error);
        // Starts the next load before the caller hears of the failure, so the callback runs with
        // the replacement already requested.
        Request();
        OnFailedToShow();
    };
    const auto paid = [this](const BackfillAds::AdValue& value) {
        // The pattern is chosen at run time, so it needs fmt::runtime. The finished text goes in
        // as an argument, so it is not parsed as a pattern again.
        LogInfo("{}", fmt::format(fmt::runtime(LinesOf(format_).paid), value.value, value.currencyCode));
        OnPaid();
    };
    const auto rewarded = [this](int amount, const std::string& type) {
        LogInfo("Rewarded ad granted a reward: {} {}", amount, type);
        OnRewarded();
    };
    return {.closed = Posted(*this, [this] { OnClosed(); }),
            .failedToShow = Posted(*this, failed),
            .paid = Posted(*this, paid),
            .rewarded = Posted(*this, rewarded)};
}

void InterstitialAdElement::Show(InterstitialCallback onComplete) {
    // Makes the first request for an interstitial that was not loaded at the start. The answer
    // comes through the action queue, so it serves a later call while this one reports false.
    if (!HoldsAdvert()) Request();
    if (!TryShow()) return Report(onComplete, false);
    // Stored only after a successful show. This is not too late, because the advert's reports are
    // queued and not run inside Show.
    _interstitialAdCallback = std::move(onComplete);
}

void InterstitialAdElement::OnClosed() {
    LogInfo("Interstitial ad full screen content closed.");
    Request();
    Report(_interstitialAdCallback, true);
}

void InterstitialAdElement::OnPaid() {
    _parent.InterstitialAdPaid();
}

// False leaves the earlier callback and any running wait as they were, so the manager can try
// another slot.
bool RewardedAdElement::ShowRewardedAd(const RewardedCallback& callback) {
    _isRewardedAdRewardEarned = false;
    if (!TryShow()) return false;
    // The wait after the previous video must not cancel this one.
    closing_.Stop();
    // A callback still waiting from the previous video gets its answer before it is replaced.
    Report(_rewardedAdCallback, RewardedAdResult::Cancelled);
    _rewardedAdCallback = callback;
    return true;
}

void RewardedAdElement::OnLoaded() {
    _parent.RewardedAdLoaded();
}

/// The network may grant the reward a moment after the close.
void RewardedAdElement::OnClosed() {
    LogInfo("HandleRewardedAdClosed() called");
    LogInfo("Rewarded Close 1 saniye bekleyecek...");
    // If the reward arrives 0.3 seconds after the close, OnRewarded answers Rewarded first and the
    // Cancelled below finds nobody waiting. Reporting at the close would turn that reward into a
    // cancellation. The next load also waits until then.
    closing_ = AfterUnscaled(_parent, 1, [this] {
        LogInfo("Rewarded ad full screen content closed. : {}", _isRewardedAdRewardEarned ? "True" : "False");
        Request();
        Report(_rewardedAdCallback, RewardedAdResult::Cancelled);  // a rewarded request no longer waits
    });
}

void RewardedAdElement::OnPaid() {
    _parent.RewardedAdPaid();
}

// Answers at once, without waiting for the video to close.
void RewardedAdElement::OnRewarded() {
    _isRewardedAdRewardEarned = true;
    Report(_rewardedAdCallback, RewardedAdResult::Rewarded);
}

}  // namespace dizava
