/*
 * Lays out a level's letter grid, restores it when a level is resumed, and lets it fall away at
 * the end. Building is spread over frames: the old cells return to the pool, the layout is
 * measured, every position takes a cell, and the words are written into them. The phase becomes
 * Playing only after that, and a resumed level then gets its hints back and may end at once.
 * GridCellObjects, indexed by row and column, is what the word methods look cells up in.
 */
#include "base/text.hpp"
#include "engine/layouts.hpp"
#include "gameplay/grid_cell.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/level_rules.hpp"
#include "gameplay/shortcuts.hpp"
#include "gameplay/watch_button_controller.hpp"
#include "meta/dictionary_controller.hpp"

namespace dizava {

void LevelManager::InitializeBoard(bool resumed) {
    GameDataController& progress = Progress();
    // A replay must not lower the record: starting index 3 after index 10 leaves it at 10.
    progress.recentlyStartedPuzzle = std::max(progress.recentlyStartedPuzzle, progress.currentPuzzleIndex());
    Service<Analytics>().LevelStart(progress.currentPuzzleIndex() + 1);
    WatchButtonController::instance->ResetTresholdValuesForWatchButtonForNewLevel();
    ScreenManager().SetBaseScreen(Screens::Gameplayscreen);
    phase_ = Phase::Building;
    RunInLevel(loadGrid(resumed));
}

Sequence LevelManager::loadGrid(bool resumed) {
    clearGrid();
    DictionaryController::instance->HideDictionaryButton();
    co_await NextFrame();
    setGrid();
    co_await NextFrame();
    TakeCells();
    for (int index = 0; index < std::ssize(level.PuzzleWords); ++index) {
        PlaceWord(index);
        if (level.PuzzleWords[index].isBonusWord && Progress().isFirstTimeBonusWord()) {
            ScreenManager().OpenBonusWordInformPanel();
        }
        co_await NextFrame();
    }
    // Has to precede the GameOver call below, which returns at once unless the level is being
    // played.
    phase_ = Phase::Playing;
    if (!resumed) co_return;

    RestoreCells();
    if (FoundWordCount(level) > 0 || !foundExtraWords.empty())
        DictionaryController::instance->ShowDictionaryButton();
    // The level may have been left between its last letter and its end.
    if (CheckGameOver()) GameOver();
    co_await FillCompletedWords({});
}

void LevelManager::clearGrid() {
    for (Node* cell : glg->node.Children()) pool->ReturnObject(*cell);
    GridCellObjects.clear();
    // clearGridAnimate switches the layout off, and the next level's cells could not be arranged
    // without it.
    glg->SetEnabled(true);
}

void LevelManager::setGrid() {
    const float unit = GridUnit(level.rowCount, level.columnCount, glg->node.Size());
    // All measures are multiples of one unit: a unit of 8 gives cells of 80 by 80 with gaps of 8
    // across and 16 down.
    glg->cellSize = Vec2{10, 10} * unit;
    glg->spacing = {unit, 2 * unit};
    glg->columnCount = level.columnCount;
}

// Every position gets a cell, so that the layout keeps its rows; those that no word uses stay at scale 0.
void LevelManager::TakeCells() {
    // The rows are filled with empty references first, and each is replaced by a pooled cell
    // below.
    GridCellObjects.assign(level.rowCount, Cells(level.columnCount));
    for (Cells& row : GridCellObjects) {
        for (Ref<GridCellController>& cell : row) {
            cell = pool->GetObject(glg->node);
            cell->node.SetScale(0);
            if (isDarkLevel()) cell->image->color = darkCellcolor;
        }
    }
}

// The grid follows a resized window and the room that a banner takes.
void LevelManager::Update() {
    if (IsPlaying()) setGrid();
}

LevelManager::Cells LevelManager::CellsOfWord(int index) const {
    Cells cells;
    for (const auto [row, column] : CellsOf(level.PuzzleWords.at(index)))
        cells.push_back(GridCellObjects.at(row).at(column));
    return cells;
}

void LevelManager::PlaceWord(int index) {
    const PuzzleWord& word = level.PuzzleWords[index];
    const std::vector<std::string> letters = Letters(word.word);
    const Cells cells = CellsOfWord(index);
    // A cell can begin one word across and another down, so the two directions are stored
    // separately.
    cells.front()->isFirstLetterOfWord = true;
    (word.isHorizontal ? cells.front()->HorizontalWord : cells.front()->VerticalWord) = word.word;

    // A word already found, as in a resumed level, gets no coins again.
    const bool paysCoins = word.isBonusWord && !word.isFound && isgiftmodeonforthislevel;
    for (int k = 0; k < std::ssize(cells); ++k) {
        GridCellController& cell = *cells[k];
        ScaleTo(cell.node, 1, 0.25f);
        // Where two words cross, the one placed later overwrites both indexes, so the cell then
        // refers to that word.
        cell.wordIndex = index;
        cell.charIndex = k;
        cell.text->text = Markup(letters[k]);
        if (word.isFound) cell.ShowAsFound(LevelColor);
        if (paysCoins) CoinImage->Copy(cell.node).name = "coin";
    }
}

Color LevelManager::HintedLetterColor() const {
    return isDarkLevel() ? colors::white : hintedLetterColor;
}

void LevelManager::RestoreCells() {
    const GameDataController& progress = Progress();
    // The two lists are parallel: entry i of one names the word and entry i of the other the
    // letter within it.
    for (size_t i = 0; i < progress.HintWordIndexes.size(); ++i) {
        GridCellController& cell =
            *CellsOfWord(progress.HintWordIndexes[i]).at(progress.HintWordCharcterIndexes.at(i));
        // A letter already shown by a found word keeps that look. The coin goes in either case, so
        // a hinted letter pays none.
        if (!cell.IsShown()) cell.ShowLetter(HintedLetterColor());
        cell.RemoveMarker("coin");
    }
}

Sequence LevelManager::clearGridAnimate() {
    // An active layout could put the cells back in their places while they fall.
    glg->SetEnabled(false);
    float delay = 0;
    const std::vector<Node*> cells = glg->node.Children();
    // Goes backwards, so that the cells added last, at the end of the grid, fall first.
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        Node& falling = **cell;
        // Skips the positions that no word uses, which TakeCells left at scale 0, so they take up
        // no delay.
        if (falling.scale.x < 0.5f) continue;
        MoveYTo(falling, falling.anchoredPosition.y - 3 * falling.Size().y, 0.4f)
            .With(Ease::InSine)
            .Delay(delay);
        FadeTo(falling, 0, 0.4f).With(Ease::InExpo).Delay(delay);
        // With a score of 20 each cell starts 0.02 seconds after the one before. The wait below
        // covers 0.4 seconds of delays and the 0.4 of the last fall, which is enough while no more
        // cells fall than the score counts.
        delay += 0.4f / level.score();
    }
    co_await Seconds(0.8f);
}

}  // namespace dizava
