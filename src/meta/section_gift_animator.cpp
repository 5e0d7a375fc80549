/*
 * Presents the gift for a finished section: a box opens, offers its coins plain or doubled by a
 * video, and the coins fly to the counter. OweGift comes first and records the debt; AnimateBox
 * then shows the box, and CollectGift pays before any coin flies, so the flight is display only.
 * giftPending_ marks a gift not yet collected, and whoever clears it settles the payment.
 * PutGiftAway ends any stage early without losing the coins.
 */
#include "meta/section_gift_animator.hpp"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/button.hpp"
#include "engine/text.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/coin_flight.hpp"
#include "meta/gift_motion.hpp"
#include "meta/gift_rules.hpp"
#include "meta/owed_coins.hpp"
#include "meta/shop_controller.hpp"
#include "platform/preferences.hpp"
#include "services/ads_controller.hpp"
#include "services/remote_config_controller.hpp"

namespace dizava {
namespace {

/// What the reward of the doubling video under way adds to the plain gift; empty while none is. It outlives
/// the scene, since a reward may come a second after its video has closed, and a reload may come between.
std::optional<int> videoDouble;
const ResetAfterRun reset([] { videoDouble.reset(); });

void ShowCollectButton(Button& button, int coins, float seconds) {
    button.node.GetInChildren<Text>()->text = Markup(CollectLabel(coins));
    button.node.SetActive(true);
    button.SetEnabled(true);
    ScaleTo(button.node, 1, seconds).With(Ease::OutBack);
}

}  // namespace

void SectionGiftAnimator::Awake() {
    SingletonBehaviour::Awake();
    owedGift_ = node.Add<OwedCoins>();
}

void SectionGiftAnimator::OweGift() {
    // Settles an earlier gift before giftCoins_ is overwritten.
    PutGiftAway();
    giftCoins_ = SectionGiftCoins(RemoteConfigController::level_finish_gift_coin);
    giftPending_ = true;
    owedGift_->Owe(GiftPaid(giftCoins_, false));
}

void SectionGiftAnimator::AnimateBox() {
    // The handle lets PutGiftAway stop the presentation midway.
    if (giftPending_) presenting_ = Run(PresentBox());
}

Sequence SectionGiftAnimator::PresentBox() {
    co_await NextFrame();
    // The gift may have been collected or put away during the frame just waited.
    if (!giftPending_) co_return;
    CopyBox();
    MoveXTo(*box, 0, 0.35f);
    LevelManager::instance->FinishPuzzleSlider->node.SetActive(false);
    Sounds().PlaySoundFx("dailygiftboxbring");
    // The opening belongs to the box, which may be collected and removed before it is over.
    ScaleTo(*box, 1, 0.35f).Delay(0.3f).With(Ease::InCubic).OnComplete([this] {
        box->Add<Component>().Run(OpenBox());
    });
    ScreenManager().backButtonDisabled = false;
    co_await Seconds(1);
    LevelManager::instance->ShowNakamaButtons();
}

void SectionGiftAnimator::CopyBox() {
    // Each presentation works on a copy, so moving, fading and destroying it leaves the template
    // as it was for the next gift.
    box = SectionGiftBox->Copy(*SectionGiftBox->Parent());
    box->SetActive(true);
    CoinImagBig = box->Require("Coin");
    CoinImagBig->GetInChildren<Text>()->text = Markup(fmt::format("x{}", giftCoins_));
    CoinImagBig->SetScale(0.2f);
    CollectButton = CoinImagBig->Require("Collect").Get<Button>();
    CollectDouble = CoinImagBig->Require("DoubleCollect").Get<Button>();
    CollectPlain = CoinImagBig->Require("CollectPlain").Get<Button>();
    CollectButton->onClick.Add(*this, &SectionGiftAnimator::OnClickCollectButton);
    CollectPlain->onClick.Add(*this, &SectionGiftAnimator::OnClickCollectButton);
    // This click goes to LevelManager, unlike the two plain ones, which are handled here.
    CollectDouble->onClick.Add(*LevelManager::instance, &LevelManager::OnCityFinishWatch2XButtonClicked);
}

Sequence SectionGiftAnimator::OpenBox() {
    box->Require("PS").SetActive(true);
    Sounds().PlaySoundFx("kutu1", 0.15f);
    co_await SwingLidOpen(box->Require("GiftBoxCover"), 0.35f);

    // Read before the coin moves: it rises 180 above this height and settles back on it.
    const float restY = CoinImagBig->anchoredPosition.y;
    CoinImagBig->SetActive(true);
    TurnRays(CoinImagBig->Require("Isik"));
    co_await MoveYTo(*CoinImagBig, restY + 180, 0.35f).Delay(0.05f).With(Ease::OutQuart);

    FadeTo(box->Require("Image"), 0, 0.6f);
    FadeTo(box->Require("GiftBoxCover"), 0, 0.6f);
    Sounds().PlaySoundFx("dailygiftcoinoutbox", 0.4f);
    co_await SettleBigCoin(*CoinImagBig, restY, 1);
    // A gift collected while the box was opening must not get its buttons back.
    if (giftPending_) ShowCollectButtons();
}

void SectionGiftAnimator::ShowCollectButtons() {
    const int plain = GiftPaid(giftCoins_, false);
    // With no video to offer there is a single button. Otherwise the doubled offer appears first,
    // and the plain one fades in a second later.
    if (!AdsController::AvailableRewardedAd()) return ShowCollectButton(*CollectButton, plain, 0.35f);
    Service<Analytics>().LogEngineEvent("SectionComplete", {{"DoubleOfferLoaded", 1}});
    ShowCollectButton(*CollectDouble, GiftPaid(giftCoins_, true), 0.35f);
    ShowCollectButton(*CollectPlain, plain, 0.035f);
    CollectPlain->node.alpha = 0;
    FadeTo(CollectPlain->node, 1, 1).Delay(1);
}

void SectionGiftAnimator::EnableButtons(bool enabled) {
    for (const Ref<Button>& button : {CollectButton, CollectDouble, CollectPlain}) {
        if (button) button->SetEnabled(enabled);
    }
}

void SectionGiftAnimator::OnClickCollectButton() {
    CollectGift(false);
}

void SectionGiftAnimator::WatchForDouble() {
    if (!giftPending_ || watching_ || !AdsController::AvailableRewardedAd()) return;
    // Otherwise the plain gift could be collected while the video is on.
    EnableButtons(false);
    watching_ = true;
    // Fixed now, because giftCoins_ may belong to another gift, or be gone with the scene, when
    // the reward arrives.
    videoDouble = GiftPaid(giftCoins_, true) - GiftPaid(giftCoins_, false);
    ShopController::instance->rewardedVideoSource = RewardedVideoSource::FinishPuzzle2X;
    ShopController::instance->WatchRevardedVideo();
}

void SectionGiftAnimator::DoubleVideoEnded(bool rewarded) {
    // Emptied on every outcome, so a second report for the same video adds nothing.
    const std::optional<int> extra = std::exchange(videoDouble, std::nullopt);
    SectionGiftAnimator* const gift = instance.Get();
    // watching_ is cleared even if the gift is no longer pending, since the exchange comes before
    // that test.
    const bool boxWaits = gift && std::exchange(gift->watching_, false) && gift->giftPending_;
    if (!rewarded || !extra) {
        if (boxWaits) gift->EnableButtons(true);
        return;
    }
    // While the box waits, the whole doubled gift is collected through it. Otherwise the plain
    // part was settled separately, and just the extra is paid.
    if (boxWaits) return gift->CollectGift(true);
    OwedCoins::PayUnowed(*extra);
    if (gift && *extra > 0) gift->ShowCoinsArriving(*extra, Progress().credit() - *extra);
}

void SectionGiftAnimator::CollectGift(bool doubled) {
    // The first call takes the gift; a second click or a late reward finds nothing pending.
    if (!std::exchange(giftPending_, false)) return;
    EnableButtons(false);
    const int coinCount = GiftPaid(giftCoins_, doubled);
    // With nothing to fly, the next level is opened here instead of at the end of the flight. This
    // also keeps the interval below from dividing by zero.
    if (coinCount <= 0) return LevelManager::instance->Next();
    if (box) DestroyAfter(*box, 2);
    {
        // The plain gift may have been paid already, by a pause; a video adds it once more.
        const PreferenceBatch together;
        owedGift_->PayAll();
        if (doubled) ShopController::instance->SaveCredit(giftCoins_);
    }
    // The coins are already in the balance, so the counter's starting value is worked back from
    // it.
    collecting_ = Run(FlyCollectedCoins(coinCount, Progress().credit() - coinCount));
}

Sequence SectionGiftAnimator::FlyCollectedCoins(int coinCount, double before) {
    constexpr int coins = 8;
    // For 20 coins on a balance of 100, the interval is 0.0875 seconds and each of the eight coins
    // is worth 2.5. The counter shows rounded steps and ends on exactly 120.
    const float interval = 1.75f / static_cast<float>(coinCount);
    const double worth = 1.0 * coinCount / coins;
    co_await NextFrame();
    Sounds().PlaySoundFx("coinfirst");
    LogCoinGrant(before, coinCount, worth, interval, coins);
    Sounds().PlayIncreaseCoin();

    for (int launched = 1; launched <= coins; ++launched) {
        if (launched > 1) co_await Seconds(interval);
        Node& coin = SpawnCoin(RandomSpotInMiddle());
        // The values are captured by copy, because a coin lands after the loop has moved on to
        // later ones.
        MoveAlong(coin, CurveToCoinCounter(coin.WorldPosition()), 0.5f).OnComplete([=, &coin] {
            DestroyAfter(coin, 0.3f);
            ShopController::instance->UpdateShopWithCurrentCredit(
                static_cast<int>(std::nearbyint(before + worth * launched)));
            if (launched < coins) return;
            Progress().SaveCredit();
            Sounds().StopIncreaseCoin();
        });
    }
    // Longer than the half-second flight, so the last coin lands before the level changes.
    co_await Seconds(2);
    LevelManager::instance->Next();
}

void SectionGiftAnimator::PutGiftAway() {
    watching_ = false;
    presenting_.Stop();
    // A stopped flight may never reach the last landing, which normally ends this sound. The test
    // must precede Stop.
    if (collecting_.IsRunning()) Sounds().StopIncreaseCoin();
    collecting_.Stop();
    if (box) box->Destroy();
    // An uncollected gift is paid plain, not dropped; one already collected is not paid again.
    if (std::exchange(giftPending_, false)) owedGift_->PayAll();
}

}  // namespace dizava
