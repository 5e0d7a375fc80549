/*
 * Runs the daily gift as one scene, from the decision whether a gift is due to the payout.
 * CheckDailyGift leaves the decision to DecideDailyGiftDay, stores the record and opens the panel.
 * A pick then enters through SelectDailyGift, which runs OpenBox through to OfferCollecting. The
 * chosen box travels in selectedButton, and the drawn amount in credittoadd, which OpenBox sets
 * before the labels and Collect read it. Both ways of collecting close the panel, which turns the
 * back button on again.
 */
#include "meta/daily_gift_controller.hpp"

#include "engine/button.hpp"
#include "engine/particles.hpp"
#include "engine/text.hpp"
#include "gameplay/new_tutorial_controller.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/dialog_motion.hpp"
#include "meta/gift_motion.hpp"
#include "meta/gift_rules.hpp"
#include "meta/shop_controller.hpp"
#include "online/timer_controller.hpp"
#include "platform/preferences.hpp"
#include "services/ads_controller.hpp"
#include "services/my_ad_manager.hpp"

namespace dizava {
namespace {

constexpr const char* lastDayKey = "DR_LastDOY";
// The same day as a date, which tells one year from the next; a record of older builds goes without it.
constexpr const char* lastDateKey = "DR_LastDate";
constexpr const char* streakKey = "DR_LastRewardDay";

// The instance is tested first, so without an ads controller the ad manager is not asked at all.
bool IsVideoReady() {
    return AdsController::instance && MyAdManager::IsRewardedAdReady();
}

// Expects the button at scale 0, which CheckDailyGift sets before the panel opens; otherwise there
// is nothing to grow from.
void PopIn(Button& button, float delay) {
    button.node.SetActive(true);
    button.SetEnabled(true);
    ScaleTo(button.node, 1, 0.3f).With(Ease::OutBack).Delay(delay);
}

/// The welcome screen with nothing over it: the gift waits for a tutorial and for the panel it leads to.
bool IsWelcomeScreenFree() {
    return ScreenManager().ActiveScreen() == Screens::WelcomeScreen &&
           !NewTutorialController::instance->TutorialPanel->IsActive();
}

void StoreDailyGiftDay(const DailyGiftDay& day) {
    const PreferenceBatch record;
    Prefs().SetInt(lastDayKey, day.lastDay);
    Prefs().SetString(lastDateKey, day.lastDate);
    // Without a gift the stored streak stays untouched, so a second launch on the same day cannot
    // change it.
    if (day.giftDue) Prefs().SetInt(streakKey, day.streak);
}

}  // namespace

Sequence DailyGiftController::CheckDailyGift() {
    co_await NextFrame();
    co_await Until([] { return Clocks().NTPDate.IsKnown(); });
    const DailyGiftDay day = DecideDailyGiftDay({.storedDay = Prefs().GetInt(lastDayKey),
                                                 .storedStreak = Prefs().GetInt(streakKey),
                                                 .storedDate = Prefs().GetString(lastDateKey),
                                                 .today = Clocks().NTPDate});
    if (day.returnedAfter != 0) LogEvent("ce_returned_within_7_days", {{"day", day.returnedAfter}});
    if (!day.giftDue) {
        // A day without a gift is recorded too. On a first launch today is stored, so a launch
        // tomorrow finds a gap of one day and, from a streak of 0, gets a gift with streak 1.
        StoreDailyGiftDay(day);
        co_return;
    }

    // The day is used up only by a gift that shows.
    co_await Until([] { return IsVideoReady() && IsWelcomeScreenFree(); }, Due::Never());
    // Stored before the panel opens, so quitting with the boxes on screen brings no second gift
    // that day. With yesterday as the stored day and a streak of 3 this writes 4; after a gap of
    // two days it writes 1.
    StoreDailyGiftDay(day);
    CollectButton->node.SetScale(0);
    DoubleCollectButton->node.SetScale(0);
    CongText->color.a = 0;
    animateButtons();
    OpenDailyGiftPanel();
}

void DailyGiftController::animateButtons() {
    for (const Ref<Button>& gift : Buttons) ScaleTo(gift->node, 0.55f, 0.5f).With(Ease::InCubic).PingPong();
}

void DailyGiftController::OpenDailyGiftPanel() {
    Sounds().PlaySoundFx("pop");
    ScreenManager().backButtonDisabled = true;
    OpenDialog(*DailyGiftPanel);
}

void DailyGiftController::CloseDailyGiftPanel() {
    ScreenManager().backButtonDisabled = false;
    CloseDialog(*DailyGiftPanel);
}

// The boxes are disabled before the sequence starts, so a second tap cannot open another one.
// Their pulsing from animateButtons is cancelled because it would work against the scales that
// BringBoxForward sets.
void DailyGiftController::SelectDailyGift(int index) {
    for (const Ref<Button>& gift : Buttons) {
        gift->SetEnabled(false);
        CancelTweens(gift->node);
    }
    Run(OpenBox(index));
}

// Hides the other boxes one frame apart, then centres the chosen one. The index must be 0 to 2;
// at() throws for anything else before the unchecked access below is reached.
Sequence DailyGiftController::BringBoxForward(int index) {
    selectedButton = Buttons.at(index)->node;
    for (const Ref<Button>& gift : Buttons) {
        co_await NextFrame();
        if (gift != Buttons[index]) gift->node.SetScale(0);
    }
    co_await NextFrame();
    Sounds().PlaySoundFx("dailygiftboxbring");
    MoveTo(*selectedButton, {}, 0.5f);
    FadeTo(*picktext, 0, 0.7f);
    co_await ScaleTo(*selectedButton, 0.8f, 0.5f).With(Ease::InCubic);
}

Sequence DailyGiftController::OpenBox(int index) {
    co_await BringBoxForward(index);
    co_await SwingLidOpen(selectedButton->Require("kapak"), 0.5f);

    // Taken before the coin moves, since both later heights are counted from it: from 0 the coin
    // rises to 100 and then settles at 100 - 140 = -40.
    const float startY = CoinImagBig->anchoredPosition.y;
    CoinImagBig->Parent()->Require("UIParticle").Get<Particles>()->Play();
    CoinImagBig->SetActive(true);
    Sounds().PlaySoundFx("dailygiftboxopen");
    TurnRays(CoinImagBig->Require("isik"));
    co_await MoveYTo(*CoinImagBig, startY + 100, 0.5f).With(Ease::OutQuart);

    FadeTo(*selectedButton, 0, 0.7f);
    // The upper bound is exclusive: draws of 4 to 10 give 20 to 50 coins in steps of five.
    credittoadd = DailyGiftCoins(Rng().Range(4, 11));
    FadeTo(*CongText, 1, 1.7f);
    Sounds().PlaySoundFx("dailygiftcoinoutbox", 0.25f);
    co_await SettleBigCoin(*CoinImagBig, startY + 100 - 140, 3);
    OfferCollecting();
}

// A draw of 6 makes 30 coins, so the labels read 30 and 60. Readiness is asked again here, because
// the video that was ready when the panel opened may be gone; then the doubling button stays at
// scale 0 and the plain one appears without its delay of one second.
void DailyGiftController::OfferCollecting() {
    coincountText->text = Markup(CollectLabel(GiftPaid(credittoadd, false)));
    DoublecoincountText->text = Markup(CollectLabel(GiftPaid(credittoadd, true)));
    const bool doubled = IsVideoReady();
    Service<Analytics>().LogEngineEvent("DailyGift",
                                        {{doubled ? "DoubleOfferLoaded" : "DoubleOfferNotLoaded", 1}});
    if (doubled) PopIn(*DoubleCollectButton, 0);
    PopIn(*CollectButton, doubled ? 1 : 0);
}

void DailyGiftController::Collect() {
    CollectButton->SetEnabled(false);
    Sounds().PlayButtonClick();
    CloseDailyGiftPanel();
    ShopController::instance->AnimateCoin(GiftPaid(credittoadd, false));
}

// Hands over no coins itself. The source is set before the video is requested, so it is in place
// when that call runs.
void DailyGiftController::OnDailyGiftWatch2XButtonClicked() {
    DoubleCollectButton->SetEnabled(false);
    ShopController::instance->rewardedVideoSource = RewardedVideoSource::DailyGift2X;
    ShopController::instance->WatchRevardedVideo();
    CloseDailyGiftPanel();
    LogEvent("ce_rewarded_daily_double");
}

}  // namespace dizava
