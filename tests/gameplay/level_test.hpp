#pragma once

#include "base/text.hpp"
#include "gameplay/grid_cell.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/records/level_files.hpp"
#include "gameplay/shortcuts.hpp"
#include "platform/preferences.hpp"
#include "support/game/game_test.hpp"

namespace dizava {

/// Tests on a level late enough for every hint to be unlocked. They take their words from its record.
class LevelTest : public GameTest {
protected:
    /// Opens the first such level that has a bonus word, with no free hints.
    void OpenLevel(int coins = 1000);
    /// Quits, starts again and opens the level.
    void Restart();

    static const Puzzle& Level() { return LevelManager::instance->level; }
    static GridCellController& CellAt(CellPosition position);
    static int ShownLetters();
    static const PuzzleWord& BonusWord();
    /// Two words that cross.
    static std::pair<PuzzleWord, PuzzleWord> Crossing();
    /// A dictionary word of the wheel's letters that is not in the grid.
    static std::string ExtraWord();

    void Swipe(const std::string& word, double thenWait = 2);
    void PickLetter(CellPosition position);
    /// Reveals the cells of `word` that are not also cells of `other`.
    void PickAllBut(const PuzzleWord& word, const PuzzleWord& other);

    int levelIndex = 0;
};

}  // namespace dizava
