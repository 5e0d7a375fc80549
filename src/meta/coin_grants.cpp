/*
 * Pays out coins and free boosters and shows them as icons that fly to the coin button or float
 * away. The functions that pay save first and then hand over to a sequence that only displays, so
 * the payout does not depend on the animation finishing. During coin flights the button is lifted
 * onto the canvas, and a count of lifts lets overlapping flights share it.
 */
#include <cmath>

#include "engine/button.hpp"
#include "gameplay/hint_controllers.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/coin_flight.hpp"
#include "meta/section_gift_animator.hpp"
#include "meta/shop_controller.hpp"

namespace dizava {
namespace {

Node& Spawn(const Node& iconTemplate, Vec2 position) {
    Node& icon = iconTemplate.Copy(*LevelManager::instance->canvas);
    icon.SetActive(true);
    icon.SetWorldPosition(position);
    return icon;
}

/// The icon takes the counter's height on its way there.
Tween FlyIntoCounter(Node& icon, float delay) {
    const float side = ShopController::instance->ShopButton->node.Size().y;
    ResizeTo(icon, {side, side}, 0.75f);
    // The extra 0.05 seconds let the flight complete before the icon goes: with a delay of 0.2 it
    // is destroyed after 1 second.
    DestroyAfter(icon, delay + 0.75f + 0.05f);
    return MoveAlong(icon, CurveToCoinCounter(icon.WorldPosition()), 0.75f).Delay(delay);
}

}  // namespace

void SectionGiftAnimator::LiftCoinButton(float seconds, bool hideAfterwards) {
    Button& button = *ShopController::instance->ShopButton;
    // Only the first lift records the button's home; a later one would record the canvas instead.
    if (lifts_++ == 0) {
        home_ = {button.node.Parent(), button.node, button.node.SiblingIndex(), button.node.IsActive()};
        button.node.MoveUnder(*LevelManager::instance->canvas);
        button.node.SetActive(true);
        button.SetEnabled(false);
    }
    // One request to hide holds for all overlapping lifts.
    if (hideAfterwards) home_.active = false;
    After(seconds, [this] { LowerCoinButton(); });
}

void SectionGiftAnimator::LowerCoinButton() {
    // Each lift has its own timer and the last to run out puts the button back: lifts of 2 seconds
    // at time 0 and 2.2 seconds at time 1 end at 3.2.
    if (--lifts_ > 0) return;
    Button& button = *ShopController::instance->ShopButton;
    button.node.SetParent(*home_.parent);
    // The sibling index counts within the parent, so the parent has to be set first.
    button.node.SetSiblingIndex(home_.siblingIndex);
    button.node.Place(home_.placement);
    button.node.SetActive(home_.active);
    button.SetEnabled(true);
    ShopController::instance->UpdateShopWithCurrentCredit();
}

void SectionGiftAnimator::AnimateCoinsGeneral(int coinCount, bool CollectedCoinSavedFirst) {
    Run(AnimateCoinsGeneral_CR(coinCount, CollectedCoinSavedFirst));
}

Sequence SectionGiftAnimator::AnimateCoinsGeneral_CR(int coinCount, bool /*CollectedCoinSavedFirst*/) {
    // Read before saving, or the counter would start from the new total. This function is not a
    // coroutine itself, so the credit is saved during the call and not when the sequence first
    // runs.
    const int before = Progress().credit();
    ShopController::instance->SaveCredit(coinCount);
    return CoinsArriving(coinCount, before);
}

void SectionGiftAnimator::ShowCoinsArriving(int coinCount, int before) {
    Run(CoinsArriving(coinCount, before));
}

Sequence SectionGiftAnimator::CoinsArriving(int coinCount, double before) {
    constexpr int coins = 10;
    co_await NextFrame();
    LiftCoinButton(2, false);
    Sounds().PlaySoundFx("coinfirst");
    for (int i = 0; i < coins; ++i) {
        Node& coin = SpawnCoin(RandomSpotInMiddle());
        coin.SetSize({120, 120});
        // Coins leave 0.05 seconds apart; the last waits 0.65 and lands at 1.4, within the 2
        // seconds of the lift.
        FlyIntoCounter(coin, 0.2f + 0.05f * i)
            .OnComplete([total = before + 1.0 * coinCount * (i + 1) / coins] {
                // Each landing shows a tenth more, rounded up: 25 coins on top of 100 show 103
                // first and 125 last.
                ShopController::instance->UpdateShopWithGivenCredit(static_cast<int>(std::ceil(total)));
                Sounds().PlaySoundFx("coins");
            });
    }
    co_await Seconds(2);
}

Sequence SectionGiftAnimator::AnimateCoinsAfterHelp_CR(Ref<Node> button, bool hideShopbutton) {
    ShopController::instance->SaveCredit(1);
    return ShowCoinAfterHelp_CR(button, hideShopbutton);
}

Sequence SectionGiftAnimator::ShowCoinAfterHelp_CR(Ref<Node> button, bool hideShopbutton) {
    const Vec2 start = button->WorldPosition();
    co_await NextFrame();
    // The coin lands after 0.7 + 0.2 + 0.75 = 1.65 seconds, so the button stays lifted a little
    // longer than the flight.
    LiftCoinButton(0.7f + 1.5f, hideShopbutton);
    Node& coin = Spawn(*CoinImageWidthPS, start);
    coin.SetSize({85, 85});
    const Vec2 aside = start + Vec2{-100, 100};
    MoveAlong(coin, {start, start + Vec2{50, 0}, aside, aside}, 0.35f).Delay(0.1f).With(Ease::OutBack);
    // This tween changes nothing and serves as a timer: the coin rests beside the button until 0.7
    // seconds have passed, then flies off.
    Tween(coin, 0.7f, [](float) {}).OnComplete([&coin] {
        FlyIntoCounter(coin, 0.2f).OnComplete([] {
            ShopController::instance->UpdateShopWithCurrentCredit();
        });
    });
    co_await Seconds(0.7f + 1.5f);
}

Sequence SectionGiftAnimator::AnimateGainedRandomBooster_CR(Ref<Node> button) {
    RandomHintController::instance->AddFreeUses(1);
    return ShowGainedRandomBooster_CR(button);
}

Sequence SectionGiftAnimator::ShowGainedRandomBooster_CR(Ref<Node> button) {
    const Vec2 start = button->WorldPosition();
    co_await NextFrame();
    Node& icon = Spawn(*RandomHintTemplate, start);
    // Both moves aim at heights measured from this one, 90 and then 240 above it.
    const float y = icon.anchoredPosition.y;
    icon.SetScale(0);
    MoveYTo(icon, y + 90, 0.35f).With(Ease::OutBack);
    ScaleTo(icon, 1, 0.35f).With(Ease::OutBack);
    MoveYTo(icon, y + 90 + 150, 0.75f).Delay(0.7f);
    FadeTo(icon, 0, 0.75f).Delay(0.7f).OnComplete([&icon] { icon.Destroy(); });
    // The sequence ends as the icon starts to fade, so whoever awaits it goes on while the icon
    // lives for another 0.75 seconds.
    co_await Seconds(0.7f);
}

}  // namespace dizava
