/*
 * Tests a grid by counting how many words cover each cell and comparing the counts with what the
 * rules allow. CountCells builds the map, SumOver adds it up along one word, and SetCell2 uses it
 * up while walking from cell to cell. The size test needs no counts and works from the bounds of
 * the laid words. The record is left unchanged, and an empty result means that a test found
 * nothing.
 */
#include "tools/layout/grid_checks.hpp"

#include <fmt/core.h>

#include <map>

#include "base/text.hpp"
#include "tools/layout/grid_shapes.hpp"

namespace dizava::tools {
namespace {

/// How many words cover each cell. Not an array, since a faulty word may lie outside the grid.
using CellCounts = std::map<CellPosition, int>;

// A cell where two words cross counts 2, and a cell without a word has no entry at all.
CellCounts CountCells(const Puzzle& puzzle) {
    CellCounts counts;
    for (const PuzzleWord& word : puzzle.PuzzleWords)
        for (const CellPosition cell : CellsOf(word)) ++counts[cell];
    return counts;
}

// The counts must come from the same record, since at() throws for a cell that is not in the map.
// Four letters with one crossing give 1 + 2 + 1 + 1 = 5.
int SumOver(const PuzzleWord& word, const CellCounts& counts) {
    int sum = 0;
    for (const CellPosition cell : CellsOf(word)) sum += counts.at(cell);
    return sum;
}

/// Takes the cell and all that are joined to it out of `unreached`.
void SetCell2(CellPosition cell, CellCounts& unreached) {
    // Erasing before the calls below keeps a cell from being visited twice, so the walk ends. A
    // cell without a word is not in the map and stops it too.
    if (unreached.erase(cell) == 0) return;
    for (const auto [down, right] : {CellPosition{0, 1}, {0, -1}, {-1, 0}, {1, 0}})
        SetCell2({cell.row + down, cell.column + right}, unreached);
}

}  // namespace

bool TakesBonusWord(int index) {
    // Index 11 passes, as 12 % 4 is 0. Indexes 3 and 7 would pass too but for the lower limit.
    return index >= 11 && (index + 1) % 4 == 0;
}

Words TestIndependentLetter(const Puzzle& puzzle) {
    const CellCounts counts = CountCells(puzzle);
    Words findings;
    for (const PuzzleWord& entry : puzzle.PuzzleWords) {
        if (!IsInsideGrid(entry, puzzle))
            findings.push_back(puzzle.name + "=>" + entry.word + " lies outside the grid");
        else if (SumOver(entry, counts) / 2 == Length(entry.word))
            findings.push_back(puzzle.name + "=>" + entry.word + " has no independent cell");
    }
    return findings;
}

Words TestBonusWord(const Puzzle& puzzle) {
    const CellCounts counts = CountCells(puzzle);
    Words findings;
    // The word itself adds 1 to each of its cells, so the sum equals the length only if no other
    // word covers them.
    for (const PuzzleWord& entry : puzzle.PuzzleWords)
        if (entry.isBonusWord && SumOver(entry, counts) != Length(entry.word))
            findings.push_back(puzzle.name + "=>" + entry.word + " is bonus word and has adjacent cell");
    return findings;
}

Words TestLevelSize(const Puzzle& puzzle) {
    Words findings;
    if (const int letters = Length(puzzle.LettersInPuzzle);
        letters < fewestWheelLetters || letters > mostWheelLetters)
        findings.push_back(fmt::format("{}=> has a wheel of {} letters, not {} to {}", puzzle.name, letters,
                                       fewestWheelLetters, mostWheelLetters));
    if (std::max(puzzle.rowCount, puzzle.columnCount) > largestGridSide)
        findings.push_back(fmt::format("{}=> has a grid of {} by {}, larger than {} by {}", puzzle.name,
                                       puzzle.rowCount, puzzle.columnCount, largestGridSide,
                                       largestGridSide));
    const auto used = UsedAreaOf(puzzle);
    // Without letters there are no edges to compare, and `used` must not be dereferenced.
    if (!used) return findings;
    // Each edge gives at most one line, however many rows are empty: with 6 rows and the last
    // letter in row 3, 3 < 5 reports the bottom row once.
    for (const auto& [isEmpty, edge] : {std::pair{used->first.row > 0, "top row"},
                                        {used->last.row < puzzle.rowCount - 1, "bottom row"},
                                        {used->first.column > 0, "left column"},
                                        {used->last.column < puzzle.columnCount - 1, "right column"}})
        if (isEmpty) findings.push_back(puzzle.name + "=> has an empty " + edge);
    return findings;
}

Words TestPuzzleIndependentParts(const Puzzle& puzzle) {
    if (puzzle.PuzzleWords.empty()) return {};
    CellCounts unreached = CountCells(puzzle);
    SetCell2({puzzle.PuzzleWords[0].startRow, puzzle.PuzzleWords[0].startColumn}, unreached);
    // The cells of a word are joined to each other, so its start cell tells whether the whole word
    // was reached. Words that lie side by side without crossing count as joined.
    for (const PuzzleWord& entry : puzzle.PuzzleWords)
        if (!entry.isBonusWord && unreached.contains({entry.startRow, entry.startColumn}))
            return {puzzle.name + " puzzle has independent parts "};
    return {};
}

}  // namespace dizava::tools
