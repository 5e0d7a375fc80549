/*
 * Connects the game's screens to the ad manager: it forwards their requests, turns the result of a
 * rewarded video into a payment and makes room for the banner. ShowRewarded notes what the video
 * is for and passes its result either to the section gift's animation or to RewardUser.
 * Separately, Start runs a sequence that lays out the panels again whenever the screen's height
 * changes.
 */
#include "services/ads_controller.hpp"

#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/daily_gift_controller.hpp"
#include "meta/gift_rules.hpp"
#include "meta/section_gift_animator.hpp"
#include "meta/shop_controller.hpp"
#include "services/my_ad_manager.hpp"
#include "services/remote_config_controller.hpp"

namespace dizava {

// The first controller becomes the instance, and a later one removes its own node while that one
// exists.
void AdsController::Awake() {
    if (instance) return node.Destroy();
    instance = this;
}

void AdsController::ShowBanner() {
    MyAdManager::ShowBanner();
}

void AdsController::HideBanner() {
    MyAdManager::HideBanner();
}

void AdsController::ShowInterstitialAds(std::function<void(bool)> interstitialCallback) {
    MyAdManager::ShowInterstitial(std::move(interstitialCallback));
}

void AdsController::ShowRewarded() {
    const RewardedVideoSource source = ShopController::instance->rewardedVideoSource;
    MyAdManager::ShowRewardedAd([source](RewardedAdResult result) {
        const bool rewarded = result == RewardedAdResult::Rewarded;
        // The section gift's video is followed to its end, with a reward or without.
        if (source == RewardedVideoSource::FinishPuzzle2X)
            return SectionGiftAnimator::DoubleVideoEnded(rewarded);
        // The instance is looked up when the result arrives, because the controller may have gone
        // since the request.
        if (rewarded && instance) instance->RewardUser(source);
    });
}

bool AdsController::AvailableRewardedAd() {
    return MyAdManager::IsRewardedAdReady();
}

// Pays for one watched video. After the shop panel has closed, the watch button is disabled as
// well; Wheel and None pay nothing here.
void AdsController::RewardUser(RewardedVideoSource source) {
    ShopController& shop = *ShopController::instance;
    switch (source) {
        case RewardedVideoSource::DailyGift2X:
            return shop.AnimateCoin(GiftPaid(DailyGiftController::instance->credittoadd, true));
        case RewardedVideoSource::FinishPuzzle2X: return SectionGiftAnimator::DoubleVideoEnded(true);
        case RewardedVideoSource::AfterShopPanelClosed:
            shop.AnimateCoin(RemoteConfigController::rewarded_video_cost);
            return shop.EnableWatchButton(false);
        case RewardedVideoSource::InGame:
            return shop.AnimateCoin(RemoteConfigController::rewarded_video_cost);
        case RewardedVideoSource::Wheel:
        case RewardedVideoSource::None: return;
    }
}

void AdsController::AdjustLayoutForBanner() {
    // BannerHeight(280) is 280 / 160 * 75 = 131.25 units, and a tenth more gives about 144.4. On a
    // screen 1920 high that is an inset of about 0.075, the unit in which anchors are measured.
    const float inset = BannerHeight(canvasDpi) * 1.1f / ScreenSize().y;
    const float y = inset + GamePanel->anchorMin.y;
    const LevelManager& level = *LevelManager::instance;
    for (const Ref<Node>& panel :
         {level.gameplaypanel, level.welcomepanel, level.settingandshoppanel, NakamaButtonPanel})
        panel->Place({.anchorMin = {0, y}});
}

/// The inset is a share of the screen's height, so it follows a window that changes shape.
Sequence AdsController::ShowAndAdjustBannerFirst() {
    // The panels keep their own layout until the player has some progress.
    co_await Until([] { return Progress().highestPuzzleIndex() != 0; }, Due::Never());
    for (;;) {
        AdjustLayoutForBanner();
        // The height is captured afresh for each wait, so it is compared with the size that was
        // just laid out. A change of width alone does not end the wait.
        co_await Until([height = ScreenSize().y] { return ScreenSize().y != height; }, Due::Never());
    }
}

}  // namespace dizava
