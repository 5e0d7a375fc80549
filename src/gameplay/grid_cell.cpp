/*
 * Handles presses on the letter cells and recycles the cells between grids. A press on a word's
 * first cell is noted in GridCellClickController, and the release there is judged as a swipe,
 * which opens the definition if that word has been found. While a pick-up hint is being used, a
 * press on a hidden cell chooses it instead. BoardObjectPool makes cells in advance and wipes
 * those that come back.
 */
#include "gameplay/grid_cell.hpp"

#include "gameplay/hint_controllers.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/level_rules.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/dictionary_controller.hpp"

namespace dizava {

void GridCellController::ShowLetter(Color color) {
    text->SetEnabled(true);
    text->color = color;
}

void GridCellController::ShowAsFound(Color levelColor) {
    ShowLetter(colors::white);
    image->color = levelColor;
}

void GridCellController::RemoveMarker(std::string_view name) {
    if (Node* marker = node.Find(name)) marker->Destroy();
}

void GridCellController::OnPointerDown(const Pointer& pointer) {
    const Screens screen = ScreenManager().ActiveScreen();
    if (screen == Screens::Gameplayscreen && isFirstLetterOfWord) {
        GridCellClickController::instance->touchPositonStart = pointer.position;
        GridCellClickController::instance->gcc = this;
    }
    if (screen == Screens::PickUpHintScreen && !IsShown()) {
        // The choice is stored first because SelectPickedUpBoosterCell reads it from this field.
        PickUpHintController::instance->selectedCellforPickUp = this;
        PickUpHintController::instance->SelectPickedUpBoosterCell();
    }
}

void GridCellController::OnPointerUp(const Pointer& pointer) {
    GridCellClickController& swipe = *GridCellClickController::instance;
    // The flag is checked again because ReturnObject clears it if the cell went back to the pool
    // between press and release.
    if (!swipe.gcc || !swipe.gcc->isFirstLetterOfWord) return;
    swipe.touchPositonEnd = pointer.position;
    swipe.HandleSwipe();
}

void GridCellClickController::CalculateResistance() {
    Resistance = gcc->node.Size().x;
    // A cell 60 wide gives a threshold of 66, so a swipe is measured against slightly more than
    // one cell.
    Resistance1 = 1.1f * Resistance;
}

// Both text and direction must match. The result points into the level's own list, so it must not
// outlive that list.
const PuzzleWord* GridCellClickController::getPuzzleWord(const std::string& word, bool isHorizontal) {
    for (const PuzzleWord& candidate : LevelManager::instance->level.PuzzleWords) {
        if (candidate.word == word && candidate.isHorizontal == isHorizontal) return &candidate;
    }
    return nullptr;
}

void GridCellClickController::HandleSwipe() {
    // Measures once, on the first swipe, and needs gcc, so it has to come before gcc is cleared.
    if (Resistance < 0.01f) CalculateResistance();
    const SwipeDirection direction = JudgeSwipe(touchPositonEnd - touchPositonStart, Resistance1);
    const bool across = direction == SwipeDirection::Horizontal;
    const PuzzleWord* word = getPuzzleWord(across ? gcc->HorizontalWord : gcc->VerticalWord, across);
    // Cleared so that a release without a new press on a first letter does nothing. The word was
    // looked up before this.
    gcc = nullptr;
    if (direction != SwipeDirection::None && word && word->isFound) {
        DictionaryController::instance->OpenDefinitonInGame(word->word);
    }
}

void BoardObjectPool::Start() {
    const auto makeCell = [this](Node& parent) -> GridCellController& {
        GridCellController& cell = cellTemplate(parent);
        // The mark stays on the cell for life, and ReturnObject destroys a node that lacks it or
        // bears another pool's.
        cell.node.Add<PooledObject>().pool = this;
        return cell;
    };
    inactiveInstances.Fill(node, makeCell, amountOfPoolFirst);
}

void BoardObjectPool::ReturnObject(Node& toReturn) {
    // A pop or a shake still running would go on moving the cell in its next grid.
    CancelTweens(toReturn);
    const auto* pooled = toReturn.Get<PooledObject>();
    if (!pooled || pooled->pool.Get() != this) {
        LogWarning("{} was returned to a pool it wasn't spawned from! Destroying.", toReturn.name);
        return toReturn.Destroy();
    }
    GridCellController& cell = *toReturn.Get<GridCellController>();
    toReturn.alpha = 1;
    toReturn.nudge = {};
    cell.image->color = defautlColor;
    // A disabled text is what IsShown reads as hidden, so the cell can be picked and revealed
    // again.
    cell.text->SetEnabled(false);
    cell.RemoveMarker("highlight");
    cell.RemoveMarker("coin");
    cell.HorizontalWord = cell.VerticalWord = "";
    cell.isFirstLetterOfWord = false;
    inactiveInstances.Return(cell);
}

}  // namespace dizava
