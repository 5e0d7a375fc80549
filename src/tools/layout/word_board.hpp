#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gameplay/records/puzzle.hpp"

namespace dizava::tools {

struct BoardSize {
    int row = 5, column = 5;

    bool operator==(const BoardSize&) const = default;
};

/// The cells that a crossword is laid out on.
class WordBoard {
public:
    explicit WordBoard(BoardSize size = {}) { InitializeWordBoard(size); }

    void InitializeWordBoard(BoardSize size);
    BoardSize Size() const { return size_; }
    const BoardItem& getBoardItem(int rowpos, int columnpos) const {
        return board_[IndexOf(rowpos, columnpos)];
    }

    /// Where the word can start so that it crosses a placed word, unless it is the first, and touches no
    /// other.
    std::vector<CellPosition> getAllStartPoing(std::u32string_view word, bool horizontal, bool first) const;
    /// False when a cell on the way holds another letter. The word must fit on the board.
    bool placeWordHorizantally(std::u32string_view word, CellPosition startPoint);
    bool placeWordVertically(std::u32string_view word, CellPosition startPoint);

    void PrintWordBoard() const;

private:
    int IndexOf(int row, int column) const { return column + row * size_.column; }
    bool IsOutsideOrEmpty(int row, int column) const;
    bool isUpAndDownCellEmpty(const BoardItem& boardItem) const;
    bool isLeftAndRightCellEmpty(const BoardItem& boardItem) const;
    bool isLastCellEmpty(const BoardItem& boardItem, int wordLength, bool horizontal) const;
    bool CanStartAt(const BoardItem& start, std::u32string_view word, bool horizontal, bool first) const;
    bool Place(std::u32string_view word, CellPosition start, int stride);

    BoardSize size_;
    std::vector<BoardItem> board_;
};

}  // namespace dizava::tools
