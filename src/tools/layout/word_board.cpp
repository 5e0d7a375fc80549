/*
 * Holds the letters of a crossword in one flat list, row after row, and decides where a further
 * word may lie. A search first asks for all valid starts of a word in one direction, then places
 * the word at one of them. Placing checks only for clashing letters, so the rules on crossings and
 * neighbours hold only for starts obtained that way. A new size empties the board.
 */
#include "tools/layout/word_board.hpp"

#include "base/log.hpp"
#include "base/text.hpp"

namespace dizava::tools {

void WordBoard::InitializeWordBoard(BoardSize size) {
    size_ = size;
    board_.clear();
    // IndexOf and the strides of Place rely on this order of the cells, row by row with no gaps.
    for (int row = 0; row < size.row; ++row)
        for (int column = 0; column < size.column; ++column)
            board_.push_back({row, column, -1, BoardItem::emptyCharacter});
}

std::vector<CellPosition> WordBoard::getAllStartPoing(std::u32string_view word, bool horizontal,
                                                      bool first) const {
    std::vector<CellPosition> starts;
    for (const BoardItem& cell : board_)
        if (CanStartAt(cell, word, horizontal, first)) starts.push_back({cell.row, cell.column});
    return starts;
}

bool WordBoard::placeWordHorizantally(std::u32string_view word, CellPosition startPoint) {
    return Place(word, startPoint, 1);
}

bool WordBoard::placeWordVertically(std::u32string_view word, CellPosition startPoint) {
    // The cell below lies one whole row further on in the list.
    return Place(word, startPoint, size_.column);
}

void WordBoard::PrintWordBoard() const {
    std::string text;
    // The line break comes before the first cell of a row, so the text starts on a line of its
    // own.
    for (const BoardItem& cell : board_)
        text += fmt::format("{}[{}] ", cell.column == 0 ? "\n" : "", ToUtf8(cell.character));
    WriteLog(LogLevel::Info, text);
}

bool WordBoard::IsOutsideOrEmpty(int row, int column) const {
    // The range tests must come first, since getBoardItem does not check its index.
    return row < 0 || row >= size_.row || column < 0 || column >= size_.column ||
           getBoardItem(row, column).isEmpty();
}

bool WordBoard::isUpAndDownCellEmpty(const BoardItem& boardItem) const {
    return IsOutsideOrEmpty(boardItem.row - 1, boardItem.column) &&
           IsOutsideOrEmpty(boardItem.row + 1, boardItem.column);
}

bool WordBoard::isLeftAndRightCellEmpty(const BoardItem& boardItem) const {
    return IsOutsideOrEmpty(boardItem.row, boardItem.column - 1) &&
           IsOutsideOrEmpty(boardItem.row, boardItem.column + 1);
}

// Looks at the cell just after the word, not at its last letter: a word of 4 from column 1 fills
// columns 1 to 4, and column 5 is tested. A letter there would make the word longer.
bool WordBoard::isLastCellEmpty(const BoardItem& boardItem, int wordLength, bool horizontal) const {
    return horizontal ? IsOutsideOrEmpty(boardItem.row, boardItem.column + wordLength)
                      : IsOutsideOrEmpty(boardItem.row + wordLength, boardItem.column);
}

bool WordBoard::CanStartAt(const BoardItem& start, std::u32string_view word, bool horizontal,
                           bool first) const {
    const int length = static_cast<int>(word.size());
    const int down = horizontal ? 0 : 1, right = horizontal ? 1 : 0;
    // Also keeps the loop below on the board: with 6 columns, a word of 4 can start in column 2 at
    // the latest.
    const bool fits = horizontal ? start.column + length <= size_.column : start.row + length <= size_.row;
    if (!fits || !isLastCellEmpty(start, length, horizontal) ||
        !IsOutsideOrEmpty(start.row - down, start.column - right))
        return false;

    bool crosses = false;
    for (int k = 0; k < length; ++k) {
        const BoardItem& cell = getBoardItem(start.row + k * down, start.column + k * right);
        if (cell.isEmpty()) {
            // Only cells that are still empty need free neighbours at their sides. At a crossing,
            // the letters beside the cell belong to the word being crossed.
            if (!(horizontal ? isUpAndDownCellEmpty(cell) : isLeftAndRightCellEmpty(cell))) return false;
        } else {
            if (cell.character != word[k]) return false;
            crosses = true;
        }
    }
    // The first word has nothing to cross. A later one without a crossing would stand apart from
    // the rest.
    return crosses || first;
}

// On a board 5 columns wide, row 1 and column 2 give index 7, and a word going down continues at
// 12 and 17. A word too long for its row would run on into the next one unnoticed. On a clash, the
// letters before it have already been written.
bool WordBoard::Place(std::u32string_view word, CellPosition start, int stride) {
    for (int index = IndexOf(start.row, start.column); const char32_t letter : word) {
        BoardItem& cell = board_.at(index);
        if (!cell.isEmpty() && cell.character != letter) return false;
        cell.character = letter;
        index += stride;
    }
    return true;
}

}  // namespace dizava::tools
