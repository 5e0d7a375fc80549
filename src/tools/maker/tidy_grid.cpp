/*
 * Lays the same words out several times and keeps the smallest grid. Each attempt builds an
 * interlocking crossword, then tries the bonus word in the places around and inside it where it
 * touches nothing, and compares sizes only after that. An attempt that fails at either step is
 * dropped, so the result is empty when all of them fail.
 */
#include "tools/maker/tidy_grid.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "tools/layout/crossword_layout.hpp"
#include "tools/layout/grid_checks.hpp"
#include "tools/layout/grid_shapes.hpp"

namespace dizava::tools {
namespace {

constexpr int layoutsCompared = 4;

/// The longer side decides how large the cells are drawn.
std::pair<int, int> Bulk(const Puzzle& grid) {
    // Pairs compare by the longer side first and by area second: 7 by 4, (7, 28), beats 8 by 3,
    // (8, 24), despite its larger area.
    return {std::max(grid.rowCount, grid.columnCount), grid.rowCount * grid.columnCount};
}

// A grid with a side over the limit is passed over even when there is no best yet. On a tie the
// earlier grid stays.
void KeepSmaller(std::optional<Puzzle>& best, const Puzzle& grid) {
    if (Bulk(grid).first <= largestGridSide && (!best || Bulk(grid) < Bulk(*best))) best = grid;
}

std::optional<Puzzle> Interlock(const Words& words, Random& random) {
    using enum CrosswordLayout::Progress;
    CrosswordLayout layout(words, LayoutKind::First, random);
    // Only the width is checked while the layout grows; KeepSmaller checks both sides of the
    // finished grid.
    for (auto progress = layout.Step(); progress != Finished; progress = layout.Step())
        if (progress == GaveUp || layout.Board().Size().column > largestGridSide) return std::nullopt;
    Puzzle grid;
    layout.WriteInto(grid);
    FitGridToWords(grid);
    return TestIndependentLetter(grid).empty() ? std::optional(grid) : std::nullopt;
}

/// Not even at a corner.
bool TouchesNothing(const PuzzleWord& word, const std::vector<CellPosition>& taken) {
    const CellPosition last = CellsOf(word).back();
    return std::ranges::none_of(taken, [&](CellPosition cell) {
        return cell.row >= word.startRow - 1 && cell.row <= last.row + 1 &&
               cell.column >= word.startColumn - 1 && cell.column <= last.column + 1;
    });
}

/// Every place in and around the grid where the word would lie apart.
std::vector<PuzzleWord> PlacesApart(const Puzzle& grid, const std::string& word) {
    std::vector<CellPosition> taken;
    for (const PuzzleWord& entry : grid.PuzzleWords) std::ranges::copy(CellsOf(entry), back_inserter(taken));
    std::vector<PuzzleWord> places;
    for (const bool horizontal : {true, false})
        for (int row = -2; row <= grid.rowCount + 1; ++row)
            for (int column = -2; column <= grid.columnCount + 1; ++column)
                if (PuzzleWord place{row, column, word, horizontal, true}; TouchesNothing(place, taken))
                    places.push_back(place);
    return places;
}

std::optional<Puzzle> WithBonusWord(const Puzzle& grid, const std::string& word) {
    std::optional<Puzzle> best;
    for (const PuzzleWord& place : PlacesApart(grid, word)) {
        Puzzle extended = grid;
        extended.PuzzleWords.push_back(place);
        FitGridToWords(extended);
        KeepSmaller(best, extended);
    }
    return best;
}

}  // namespace

std::optional<Puzzle> LayOutTidily(const Words& words, const std::string& bonusWord, Random& random) {
    std::optional<Puzzle> best;
    for (int attempt = 0; attempt < layoutsCompared; ++attempt) {
        auto grid = Interlock(words, random);
        // Added before the comparison, so that a crossword which is small by itself but has no
        // good place for the bonus word can lose.
        if (grid && !bonusWord.empty()) grid = WithBonusWord(*grid, bonusWord);
        if (grid) KeepSmaller(best, *grid);
    }
    // The game leaves wider gaps between rows than between columns, so a wide grid gets larger cells.
    if (best && best->rowCount > best->columnCount) Transpose(*best);
    return best;
}

}  // namespace dizava::tools
