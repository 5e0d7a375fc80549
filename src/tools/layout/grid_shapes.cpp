/*
 * Moves the words of a record and sets its grid size to match, without changing the words'
 * letters. Trimming measures the used area, shifts the words to the top left corner and takes the
 * size from the same area. The uncrossed layout sorts pointers to the words by length and writes
 * the new positions through them, so the list of words keeps its own order.
 */
#include "tools/layout/grid_shapes.hpp"

#include <algorithm>
#include <stdexcept>

#include "base/text.hpp"

namespace dizava::tools {
namespace {

using WordOrder = std::vector<PuzzleWord*>;

WordOrder ShortestFirst(Puzzle& puzzle) {
    WordOrder order;
    for (PuzzleWord& word : puzzle.PuzzleWords) order.push_back(&word);
    // The sort is not stable, so the address breaks ties and words of equal length keep the order
    // of the record. The pointers hold only while no word is added to or removed from it.
    std::ranges::sort(order, {}, [](PuzzleWord* entry) { return std::pair(Length(entry->word), entry); });
    return order;
}

void LayInColumns(const WordOrder& order, int rows, int secondColumn) {
    // Fills the first column from top to bottom, then the second. With 4 rows, the word at k = 5
    // gets row 1 of the second column. `rows` must not be 0, and k may rise only after the row is
    // set.
    for (int k = 0; PuzzleWord * word : order) {
        word->startRow = k % rows;
        word->startColumn = k++ < rows ? 0 : secondColumn;
        word->isHorizontal = true;
    }
}

void UncrossedPuzzle1(Puzzle& puzzle, const WordOrder& order) {
    puzzle.rowCount = static_cast<int>(order.size());
    puzzle.columnCount = Length(order.back()->word);
    // There are as many rows as words, so the second column is never reached and its 0 is not
    // used.
    LayInColumns(order, puzzle.rowCount, 0);
}

}  // namespace

std::optional<UsedArea> UsedAreaOf(const Puzzle& record) {
    std::optional<UsedArea> area;
    for (const PuzzleWord& word : record.PuzzleWords) {
        for (const CellPosition cell : CellsOf(word)) {
            // The first cell stands in for the missing area, so that no made-up start value can
            // widen it. The grid's size plays no part: cells outside it count as well.
            const auto [first, last] = area.value_or(UsedArea{cell, cell});
            area = {{std::min(first.row, cell.row), std::min(first.column, cell.column)},
                    {std::max(last.row, cell.row), std::max(last.column, cell.column)}};
        }
    }
    return area;
}

void ShiftWords(Puzzle& record, int rows, int columns) {
    for (PuzzleWord& word : record.PuzzleWords) {
        word.startRow += rows;
        word.startColumn += columns;
    }
}

void FitGridToWords(Puzzle& record) {
    const auto area = UsedAreaOf(record);
    if (!area) return;
    // Letters in rows 2 to 5 move up by 2 and need 5 - 2 + 1 = 4 rows. The area still holds the
    // old positions after the shift, but the differences stay the same.
    ShiftWords(record, -area->first.row, -area->first.column);
    record.rowCount = area->last.row - area->first.row + 1;
    record.columnCount = area->last.column - area->first.column + 1;
}

// Each cell trades its row for its column, so crossings survive, and a second call restores the
// record.
void Transpose(Puzzle& record) {
    std::swap(record.rowCount, record.columnCount);
    for (PuzzleWord& word : record.PuzzleWords) {
        std::swap(word.startRow, word.startColumn);
        word.isHorizontal = !word.isHorizontal;
    }
}

void UncrossedPuzzle(Puzzle& puzzle) {
    const WordOrder order = ShortestFirst(puzzle);
    const int count = static_cast<int>(order.size());
    // Must come before the layout, which takes the last word of the order and divides by the
    // number of rows.
    if (count == 0) throw std::runtime_error("Level " + puzzle.name + " has no words");
    if (count < 7) return UncrossedPuzzle1(puzzle, order);

    // With 8 words this is the longest of the first column, plus a gap of one cell. With 7 words
    // there are 4 rows, and the word measured is the third; the fourth may be longer, but it
    // stands alone in the bottom row and so meets nothing in the second column.
    const int secondColumn = Length(order[count / 2 - 1]->word) + 1;
    puzzle.rowCount = (count + 1) / 2;
    puzzle.columnCount = secondColumn + Length(order.back()->word);
    LayInColumns(order, puzzle.rowCount, secondColumn);
}

}  // namespace dizava::tools
