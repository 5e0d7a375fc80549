/*
 * Builds the letter preview of one record and applies grid edits to that record. ShowPuzzle starts
 * a build as a job that spans several frames, and setGrid sizes the cells before ShowWord fills
 * them in. Starting a build raises latestBuild_, and a build that finds a number other than its
 * own after a pause ends, so two builds never fill GridCellObjects in turns. Edits change the
 * record first and then call ShowPuzzle.
 */
#include <algorithm>

#include "base/log.hpp"
#include "base/text.hpp"
#include "tools/jobs/level_creator.hpp"
#include "tools/jobs/level_creator_ui.hpp"
#include "tools/layout/grid_shapes.hpp"

namespace dizava::tools {
namespace {

/// The cell sides that would fill the container's width and its height, with half a cell to spare.
Vec2 FillingSides(Vec2 container, float rows, float columns) {
    // Four columns in a width of 450 give 450 / 4.5 = 100, so the cells take 400 and 50 remain.
    // The added half also keeps the divisor above zero for a grid without rows or columns.
    return {container.x / (columns + 0.5f), container.y / (rows + 0.5f)};
}

}  // namespace

// Tries the larger of the two sides first and falls back to the smaller when the grid would
// overflow the other direction. For 4 by 4 cells in 450 x 430 the sides are 100 and about 95.6;
// 100 * 4 = 400 is below 430, so 100 wins.
float PreviewCellSide(Vec2 container, int rowCount, int columnCount) {
    const auto rows = static_cast<float>(rowCount), columns = static_cast<float>(columnCount);
    const auto [cw, ch] = FillingSides(container, rows, columns);
    if (cw > ch) return cw * rows < container.y ? cw : ch;
    return ch * columns < container.x ? ch : cw;
}

void LevelCreatorUI::ShowPuzzle() {
    if (!puzzle && !puzzles.empty()) puzzle = puzzles.front();
    if (!puzzle) return;
    previewed_ = *puzzle;
    // The job gets its own copy of the record, so later edits cannot change the words it is
    // walking through.
    bench_.Start(loadGrid(*puzzle, ++latestBuild_));
}

// Begins at the first record when none is shown or the shown one is not in the list. With an empty
// list that place is already the end, so only the log line follows.
void LevelCreatorUI::NextPuzzle() {
    const auto place = PlaceOfShownRecord();
    const auto next = place == puzzles.cend() ? puzzles.cbegin() : place + 1;
    if (next == puzzles.cend()) return LogInfo("There is no next record");
    puzzle = *next;
    ShowPuzzle();
    PrintPuzlesInfoUI();
}

void LevelCreatorUI::SolveAgain() {
    if (trying) return;
    // Ends a preview still under construction, which would otherwise write into the grid that the
    // solver clears.
    ++latestBuild_;
    bench_.Start(generator_.SolvePuzzleAgain(puzzle, this));
}

Steps LevelCreatorUI::PrintPuzlesInfo() {
    infoText.clear();
    LogInfo("Start...");
    if (!puzzle) throw std::runtime_error("puzzle is null");
    for (const std::string& word : WordsOf(*puzzle)) {
        // Counts the records before the shown one that hold the word, each once. If the shown
        // record is not in the list, the whole list is counted.
        const auto count = std::count_if(puzzles.cbegin(), PlaceOfShownRecord(), [&](const Puzzle* earlier) {
            return std::ranges::count(earlier->PuzzleWords, word, &PuzzleWord::word) > 0;
        });
        infoText += fmt::format("{}:{}, ", word, count);
    }
    LogInfo("End...");
    co_yield NextFrame{};
}

Steps LevelCreatorUI::clearGrid() {
    for (const auto& row : GridCellObjects)
        for (size_t cell = 0; cell < row.size(); ++cell) LogInfo("board cleaning...");
    GridCellObjects.clear();
    co_yield NextFrame{};
}

Steps LevelCreatorUI::loadGrid(Puzzle record, int build) {
    // Cutting edges can take a count below zero, and a negative number would become a huge size in
    // assign.
    const int rows = std::max(record.rowCount, 0), columns = std::max(record.columnCount, 0);
    co_yield clearGrid();
    // The frames spent in clearGrid and setGrid let a newer build start, hence the check after
    // each pause.
    if (build != latestBuild_) co_return;
    co_yield setGrid(rows, columns);
    if (build != latestBuild_) co_return;
    GridCellObjects.assign(rows, Words(columns));
    for (const PuzzleWord& word : record.PuzzleWords) {
        ShowWord(word, record);
        co_yield NextFrame{};
        if (build != latestBuild_) co_return;
    }
}

Steps LevelCreatorUI::setGrid(int rowCount, int columnCount) {
    const auto rows = static_cast<float>(rowCount), columns = static_cast<float>(columnCount);
    const auto [cw, ch] = FillingSides(containerSize, rows, columns);
    LogInfo("rect size {}:{}", containerSize.x, containerSize.y);
    LogInfo("cell size {}:{}", cw, ch);
    LogInfo("width cell size {}", ch * columns);
    LogInfo("height cell size {}", cw * rows);
    cellSide = PreviewCellSide(containerSize, rowCount, columnCount);
    cellSpacing = cellSide / 10;
    co_yield NextFrame{};
}

void LevelCreatorUI::KeepPreviewCurrent() {
    // previewed_ is set when a build starts, not when it ends, so calling this during a build does
    // not start another.
    if (puzzle && !trying && previewed_ != *puzzle) ShowPuzzle();
}

void LevelCreatorUI::FitPreview(Vec2 container) {
    containerSize = container;
    // The size is stored before this return, so the next setGrid uses it even if there is no grid
    // to fit now.
    if (GridCellObjects.empty() || GridCellObjects.front().empty()) return;
    cellSide = PreviewCellSide(container, static_cast<int>(GridCellObjects.size()),
                               static_cast<int>(GridCellObjects.front().size()));
    cellSpacing = cellSide / 10;
}

void LevelCreatorUI::ShowWord(const PuzzleWord& word, const Puzzle& record) {
    if (!IsInsideGrid(word, record)) LogWarning("{} lies outside the grid", word.word);
    const Words letters = Letters(word.word);
    for (size_t k = 0; const CellPosition cell : CellsOf(word)) {
        if (IsInsideGrid(cell, record)) GridCellObjects[cell.row][cell.column] = letters[k];
        // Advances for cells outside the grid too, so that letters keep their places: if K of
        // KALEM falls at column -1, A still lands in column 0.
        ++k;
    }
}

void LevelCreatorUI::Resize(CellPosition change, Edge edge) {
    if (!puzzle) throw std::runtime_error("puzzle is null");
    // Growth at the start moves the words along with it: adding a left column takes a word from
    // column 2 to 3. At the end edge only the counts change.
    if (edge == Edge::Start) ShiftWords(*puzzle, change.row, change.column);
    puzzle->rowCount += change.row;
    puzzle->columnCount += change.column;
    ShowPuzzle();
}

Records::const_iterator LevelCreatorUI::PlaceOfShownRecord() const {
    // Matches by letters, not by address, and takes the first record whose letters are equal.
    return puzzle ? std::ranges::find(puzzles, puzzle->LettersInPuzzle, &Puzzle::LettersInPuzzle)
                  : puzzles.end();
}

}  // namespace dizava::tools
