/*
 * Opens hidden letters for three kinds of hint and offers a rewarded video for a limited time.
 * Each Populate method starts a sequence in the level's scope, so leaving the level ends it. The
 * sequences share RevealCell, which records, shows and saves one letter, and FillCompletedWords,
 * which follows the reveals because a hint can complete a word. The video offer ends in
 * RetireWatchButton, whether its time runs out or the player takes it.
 */
#include "engine/button.hpp"
#include "gameplay/grid_cell.hpp"
#include "gameplay/hint_controllers.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"
#include "gameplay/watch_button_controller.hpp"
#include "meta/shop_controller.hpp"
#include "services/remote_config_controller.hpp"

namespace dizava {

LevelManager::Cells LevelManager::FindAllAvailableCellForPickUpBooster() const {
    Cells hidden;
    // Outside play the loop body never runs and the list stays empty, which the hint sequences
    // take as nothing left to open.
    for (int index = 0; IsPlaying() && index < std::ssize(level.PuzzleWords); ++index) {
        if (level.PuzzleWords[index].isFound) continue;
        for (const Ref<GridCellController>& cell : CellsOfWord(index)) {
            if (!cell->IsShown()) hidden.push_back(cell);
        }
    }
    return hidden;
}

void LevelManager::RevealCell(GridCellController& cell, HintController& hint) {
    Sounds().PlaySoundFx("hintletterappear");
    // The two lists grow together, so that one index gives a hinted cell's word and its place in
    // that word. SaveState comes after both have the entry.
    Progress().HintWordIndexes.push_back(cell.wordIndex);
    Progress().HintWordCharcterIndexes.push_back(cell.charIndex);
    Pulse(cell.node, 1.2f, 0.1f);
    cell.ShowLetter(HintedLetterColor());
    cell.RemoveMarker("coin");
    cell.RemoveMarker("highlight");
    hint.NoteReveal();
    SaveState();
}

void LevelManager::PopulateHint() {
    RunInLevel(RevealRandomLetter());
}

void LevelManager::PopulateMultiHint() {
    RunInLevel(RevealManyLetters());
}

void LevelManager::PopulatePickUpHint(Ref<GridCellController> cell) {
    RunInLevel(RevealPickedLetter(cell));
}

Sequence LevelManager::RevealRandomLetter() {
    RandomHintController& hint = *RandomHintController::instance;
    hint.BeginUse();
    co_await NextFrame();
    // The cells are gathered after the wait, since a word may have been found in that frame. With
    // none hidden the credit step is skipped, but Settle still answers BeginUse.
    if (const Cells hidden = FindAllAvailableCellForPickUpBooster(); !hidden.empty()) {
        RevealCell(*Rng().Pick(hidden), hint);
        co_await FillCompletedWords({});
        co_await hint.setCurrentCreditForRandomHint();
    }
    hint.Settle();
    LogEvent("ce_booster_hint_click");
}

Sequence LevelManager::RevealManyLetters() {
    MultiHintController& hint = *MultiHintController::instance;
    hint.BeginUse();
    co_await NextFrame();
    // Asked anew for each letter, since the player goes on finding words meanwhile.
    for (int opened = 0; opened < hint.OpenCellCount; ++opened) {
        Cells hidden;
        for (const Ref<GridCellController>& cell : FindAllAvailableCellForPickUpBooster()) {
            // A crossing arrives once for each of its words; keeping one entry gives each cell a
            // single place in the draw.
            if (std::ranges::count(hidden, cell) == 0) hidden.push_back(cell);
        }
        // With OpenCellCount at 5 and three cells left, the fourth round stops here.
        if (hidden.empty()) break;
        RevealCell(*Rng().Pick(hidden), hint);
        co_await Seconds(0.18f);
    }
    co_await FillCompletedWords({.praise = true, .endsAfterFill = true});
    co_await hint.setCurrentCreditForMultiHint();
    hint.Settle();
    LogEvent("ce_booster_multi_click");
}

Sequence LevelManager::RevealPickedLetter(Ref<GridCellController> cell) {
    PickUpHintController& hint = *PickUpHintController::instance;
    hint.BeginUse();
    RevealCell(*cell, hint);
    co_await hint.setCurrentCreditForPickUpHint();
    hint.Settle();
    co_await FillCompletedWords({.praise = true});
    LogEvent("ce_booster_pick_click");
}

void LevelManager::ShowHint() {
    if (Progress().credit() >= RemoteConfigController::RandomHintCost) return PopulateHint();
    Sounds().PlaySoundFx("nocoin");
    Pulse(ShopButton->node, 1.2f, 0.2f);
}

void LevelManager::ShowWatchButtonInGame() {
    WatchButtonInGame->SetEnabled(true);
    // A countdown left from an earlier showing would otherwise retire the button during this one.
    CancelTweens(WatchButtonInGame->node);
    Surface& ring = *WatchButtonInGame->node.Require("Image").Get<Surface>();
    ring.fillAmount = 1;

    // All on the button's own node, so that hiding the button stops them.
    Node& button = WatchButtonInGame->node;
    constexpr float pulseAndPause = 0.4f + 0.075f;
    for (int pulse = 0; pulse < 3; ++pulse) Pulse(button, 1.3f, 0.2f).Delay(pulse * pulseAndPause);
    // The ring starts to empty after 1.85 s: 2 * 0.475 until the third pulse begins, 0.4 for that
    // pulse and 0.5 of rest.
    TweenValue(button, 1, 0, WatchButtonController::instance->WatchDurationToDisappear,
               [&ring](float left) { ring.fillAmount = left; })
        .Delay(2 * pulseAndPause + 0.4f + 0.5f)
        .OnComplete([this] { RetireWatchButton(); });
}

void LevelManager::RetireWatchButton() {
    HideButton(WatchButtonInGame->node);
    WatchButtonController::instance->showWathcButtonInGame = false;
    WatchButtonController::instance->ResetTresholdValuesForWatchButton();
}

void LevelManager::WatchvideoInGame() {
    WatchButtonInGame->SetEnabled(false);
    RetireWatchButton();
    LogEvent("ce_rewarded_game_play");
    ShopController::instance->rewardedVideoSource = RewardedVideoSource::InGame;
    ShopController::instance->WatchRevardedVideo();
}

}  // namespace dizava
