/*
 * Gives each of the three hints its prices, keys and texts, and says what its use does. The random
 * and multi hints hand over to LevelManager at once. The pick-up hint first opens a selection:
 * OpenPickUpBooster gathers the cells and enters its own screen, a press on a cell leads to
 * SelectPickedUpBoosterCell, and ClosePickUpBooster undoes the selection before the letter is
 * revealed.
 */
#include "engine/button.hpp"
#include "gameplay/block_ui_controller.hpp"
#include "gameplay/grid_cell.hpp"
#include "gameplay/hint_controllers.hpp"
#include "gameplay/level_manager.hpp"
#include "services/remote_config_controller.hpp"

namespace dizava {

using Tunables = RemoteConfigController;

std::array<HintController*, 3> AllHints() {
    // Each instance is dereferenced, so all three controllers must exist before this is called.
    return {&*MultiHintController::instance, &*PickUpHintController::instance,
            &*RandomHintController::instance};
}

HintController::Terms RandomHintController::CurrentTerms() const {
    // The indexes left out stay 0 and the tutorial key stays null, so this hint shows from the
    // first level, unlocked and without a tutorial.
    return {.cost = Tunables::RandomHintCost,
            .firstFreeUses = Tunables::FirstRamdomPickUpHintCount,
            .freeUsesKey = "FreeRandomHintCount"};
}

void RandomHintController::Use() {
    LevelManager::instance->PopulateHint();
}

HintController::Terms MultiHintController::CurrentTerms() const {
    // Read from the tunables on every call, so a changed cost counts from the next call.
    return {.cost = Tunables::MultiHintCost,
            .firstFreeUses = Tunables::FirstMultiHintPickUpHintCount,
            .FirstAppearIndex = Tunables::MultiHintFirstAppearIndex,
            .UnlockIndex = Tunables::MultiHintUnlockIndex,
            .freeUsesKey = "FreeMultiHintCount",
            .tutorialKey = "ShowMultiHint",
            .lockedText = "Tek seferde 7 harf açabilmek için  <i><b>",
            .tutorialText = "Tek seferde 7 harf açabilmek için tıkla!"};
}

void MultiHintController::Use() {
    LevelManager::instance->PopulateMultiHint();
}

void MultiHintController::BlockForTutorial(bool blocked) {
    BlockUIController& controls = *BlockUIController::instance;
    blocked ? controls.DisableUIForMultiHint() : controls.EnableUIForMultiHint();
}

HintController::Terms PickUpHintController::CurrentTerms() const {
    return {.cost = Tunables::PickUpHintCost,
            .firstFreeUses = Tunables::FirstFreePickUpHintCount,
            .FirstAppearIndex = Tunables::PickUpHintFirstAppearIndex,
            .UnlockIndex = Tunables::PickUpHintUnlockIndex,
            .freeUsesKey = "FreePickUpHintCount",
            .tutorialKey = "ShowPickUpHint",
            .lockedText = "Bulmacadaki istediğin bir harfi açabilmek için <i><b>",
            .tutorialText = "Bulmacadaki istediğin bir harfi açabilmek için tıkla!"};
}

void PickUpHintController::BlockForTutorial(bool blocked) {
    if (!blocked) return BlockUIController::instance->EnableUIForPickUpHint();
    BlockUIController::instance->DisableUIForPickUpHint();
    // Blocking the controls is followed by freeing this one button, since the tutorial waits for a
    // tap on it.
    button->SetInteractable(true);
}

void PickUpHintController::OpenPickUpBooster() {
    const LevelManager& level = *LevelManager::instance;
    availableCells = level.FindAllAvailableCellForPickUpBooster();
    // With no cell to choose, the use ends before anything is owed, so it costs nothing.
    if (availableCells.empty()) return Settle();
    PickUpBoosterpanel->SetActive(true);
    BlockUIController::instance->DisableUIForPickUpHint();
    selecting_.Enter(Screens::PickUpHintScreen);
    for (const auto& cell : availableCells) {
        // On a dark level the cells that can be chosen turn white, and ClosePickUpBooster turns
        // them back.
        if (level.isDarkLevel()) cell->image->color = colors::white;
        cell->node.SetScale(0.95f);
        ScaleTo(cell->node, 1, 0.25f).With(Ease::InBack);
    }
    // The tutorial's use cannot be declined.
    ClosePickUpHintButton->SetActive(!isTutorialOpen);
    // The pointer moves from the button to a random cell that can be chosen.
    if (isTutorialOpen) PointAt(Rng().Pick(availableCells)->node.WorldPosition());
}

void PickUpHintController::SelectPickedUpBoosterCell() {
    // Copied first, because closing the selection clears selectedCellforPickUp.
    const Ref<GridCellController> picked = selectedCellforPickUp;
    ClosePickUpBooster();
    LevelManager::instance->PopulatePickUpHint(picked);
}

void PickUpHintController::ClosePickUpBooster() {
    // Makes a second close harmless, and lets HideButton call this without knowing whether a
    // selection is open.
    if (!selecting_.IsEntered()) return;
    selecting_.Restore();
    const LevelManager& level = *LevelManager::instance;
    // Taking the list out leaves it empty for the next selection. Only cells that are still white
    // get the dark colour back, so one coloured as found meanwhile keeps its colour.
    for (const auto& cell : std::exchange(availableCells, {})) {
        // A letter that was still in the air may have landed meanwhile.
        if (level.isDarkLevel() && cell->image->color == colors::white)
            cell->image->color = level.darkCellcolor;
    }
    BlockUIController::instance->EnableUIForPickUpHint();
    PickUpBoosterpanel->SetActive(false);
    selectedCellforPickUp = nullptr;
}

void PickUpHintController::HideButton() {
    // An open selection is closed first, so its screen and panel do not outlast the button.
    ClosePickUpBooster();
    HintController::HideButton();
}

}  // namespace dizava
