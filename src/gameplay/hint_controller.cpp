/*
 * Runs the shared life of a hint button: showing it, answering a tap, teaching the first use and
 * taking payment. A tap leads to Use, which each hint defines. BeginUse marks the use as running,
 * NoteReveal makes it owed, Charge or Pay takes the price, and Settle closes it. The flags inUse_,
 * owed_ and paid_ carry this between calls, so Settle has to come last. A free use is spent before
 * coins, and the tutorial's use costs neither.
 */
#include "engine/button.hpp"
#include "engine/text.hpp"
#include "gameplay/hint_controllers.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/shop_controller.hpp"
#include "platform/preferences.hpp"

namespace dizava {

void HintController::Start() {
    terms_ = CurrentTerms();
    // Only a missing key gets the first gift, so a player who has used it up and stored 0 does not
    // get it again.
    if (!Prefs().HasKey(terms_.freeUsesKey)) Prefs().SetInt(terms_.freeUsesKey, terms_.firstFreeUses);
    freeUses_ = Prefs().GetInt(terms_.freeUsesKey);
}

void HintController::AddFreeUses(int count) {
    freeUses_ += count;
    Prefs().SetInt(terms_.freeUsesKey, freeUses_);
    RedrawFace();
}

bool HintController::IsLocked() const {
    return Progress().highestPuzzleIndex() < terms_.UnlockIndex;
}

void HintController::ShowButton() {
    terms_ = CurrentTerms();
    const int completed = Progress().highestPuzzleIndex();
    button->node.SetActive(completed >= terms_.FirstAppearIndex);
    if (!button->node.IsActive()) return;
    RedrawFace();
    // The tutorial needs exactly the unlocking level count, and the key is stored before it
    // starts, so it is not offered again even if it is cut short.
    if (terms_.tutorialKey && completed == terms_.UnlockIndex && Prefs().GetInt(terms_.tutorialKey) == 0) {
        Prefs().SetInt(terms_.tutorialKey, 1);
        teaching_ = Run(Teach());
    }
    button->SetEnabled(true);
    LevelManager::ShowButton(button->node);
}

void HintController::HideButton() {
    // An owed tutorial use must stay marked as tutorial until Pay has seen it, or it would be
    // charged. Settle ends the tutorial afterwards.
    if (!owed_) EndTutorial();
    button->SetEnabled(false);
    LevelManager::HideButton(button->node);
}

void HintController::HideFaceDetails() {
    costText->node.Parent()->SetActive(false);
    RedCircle->SetActive(false);
    Lock->SetActive(false);
}

void HintController::RedrawFace() {
    HideFaceDetails();
    button->node.Require("Icon").tint = IsLocked() ? Color::Grey(175 / 255.f) : colors::white;
    costText->text = Markup(fmt::format("<sprite=5>{}", terms_.cost));
    freeUsesText->text = Markup(fmt::format("x{}", freeUses_));
    if (blocked_ || isTutorialOpen) return;
    // A lock goes before the free-use badge, and the badge before the price, so an unlocked hint
    // with 2 free uses shows "x2" and no price.
    Node& detail = IsLocked() ? *Lock : freeUses_ > 0 ? *RedCircle : *costText->node.Parent();
    detail.SetActive(true);
}

void HintController::SetBlocked(bool blocked) {
    blocked_ = blocked;
    button->SetInteractable(!blocked);
    RedrawFace();
}

// Prices of unpaid uses still running are set aside. With 100 coins and another hint's 60 pending,
// 40 remain, so a hint that costs 50 is refused. A free use is enough by itself.
bool HintController::CanAfford() const {
    int spokenFor = 0;
    for (const HintController* other : AllHints()) {
        if (other->inUse_ && !other->paid_ && other->freeUses_ <= 0 && !other->isTutorialOpen)
            spokenFor += other->CurrentTerms().cost;
    }
    return freeUses_ > 0 || Progress().credit() - spokenFor >= CurrentTerms().cost;
}

void HintController::OnClick() {
    if (!LevelManager::instance->IsPlaying()) return;
    if (IsLocked()) {
        Run(ExplainLock());
    } else if (isTutorialOpen) {
        // Only the pointer and the message go; isTutorialOpen stays set so that Pay lets this use
        // go free.
        teaching_.Stop();
        StopPointer();
        CancelTweens(*WarningPanel);
        WarningPanel->SetScale(0);
        Use();
    } else if (CanAfford()) {
        Use();
    } else {
        ShopController::instance->OpenShopPanel();
    }
}

Sequence HintController::ExplainLock() {
    const std::vector<Puzzle>& levels = Progress().puzzleList;
    // An unlock index past the end names the last level: index 50 among 40 levels gives number 39.
    const Puzzle& unlocking = levels[std::min<size_t>(terms_.UnlockIndex, levels.size() - 1)];
    button->SetEnabled(false);
    WarningPanelText->text = Markup(fmt::format("{}{}-{}</b></i> seviyesine ulaş!", terms_.lockedText,
                                                unlocking.puzzleUpperDisplay, unlocking.puzzleName));
    WarningPanel->BringToFront();
    co_await ScaleTo(*WarningPanel, 1, 0.35f).With(Ease::OutBack);
    co_await ScaleTo(*WarningPanel, 0, 0.35f).With(Ease::InBack).Delay(1.5f);
    button->SetEnabled(true);
}

Sequence HintController::Teach() {
    isTutorialOpen = true;
    RedrawFace();
    co_await Seconds(1);
    BlockForTutorial(true);
    WarningPanelText->text = Markup(terms_.tutorialText);
    ScaleTo(*WarningPanel, 1, 0.35f).With(Ease::OutBack);
    PointAt(button->node.WorldPosition());
}

void HintController::EndTutorial() {
    if (!std::exchange(isTutorialOpen, false)) return;
    teaching_.Stop();
    StopPointer();
    CancelTweens(*WarningPanel);
    WarningPanel->SetScale(0);
    BlockForTutorial(false);
    RedrawFace();
}

void HintController::PointAt(Vec2 position) {
    CancelTweens(*pointer);
    pointer->SetWorldPosition(position);
    pointer->SetScale(1.2f);
    ScaleTo(*pointer, 1, 1.5f).Loop();
}

void HintController::StopPointer() {
    CancelTweens(*pointer);
    pointer->SetScale(0);
}

void HintController::BeginUse() {
    inUse_ = true;
    button->SetEnabled(false);
}

int HintController::Pay() {
    // A use that is not owed stops at the first test and leaves paid_ alone. An owed one is marked
    // paid, so a further call for the same use, such as on pause or quit, takes nothing.
    if (!std::exchange(owed_, false) || std::exchange(paid_, true)) return 0;
    if (isTutorialOpen) return 0;
    if (freeUses_ > 0) {
        Prefs().SetInt(terms_.freeUsesKey, --freeUses_);
        return 0;
    }
    // Takes at most what the player has: a cost of 80 with 50 coins takes 50, and the balance does
    // not go below 0.
    const int price = std::clamp(CurrentTerms().cost, 0, std::max(Progress().credit(), 0));
    Progress().setCredit(Progress().credit() - price);
    return price;
}

Sequence HintController::Charge() {
    // Pay must run before EndTutorial, which clears the flag that makes the use free.
    const int price = Pay();
    EndTutorial();
    RedrawFace();
    ShopController& shop = *ShopController::instance;
    shop.UpdateShopWithCurrentCredit();
    if (price == 0) co_return;
    co_await NextFrame();
    co_await Tween(node, 0.5f, [&shop, price](float t) {
        // The coins are already gone, so the counter adds them back and lets them run out: with 30
        // left after a price of 50 it shows 80, then 55 halfway, then 30.
        shop.UpdateShopWithGivenCredit(Progress().credit() + static_cast<int>(std::ceil(price * (1 - t))));
    });
}

void HintController::Settle() {
    // After Charge this takes nothing. A use cut short after its reveal pays here without the
    // countdown, and one that revealed nothing costs nothing.
    if (Pay() > 0) ShopController::instance->UpdateShopWithCurrentCredit();
    EndTutorial();
    RedrawFace();
    inUse_ = paid_ = false;
    button->SetEnabled(LevelManager::instance->IsPlaying());
}

}  // namespace dizava
