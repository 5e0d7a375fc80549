#pragma once

#include <span>
#include <string>
#include <vector>

#include "tools/core/word_lists.hpp"
#include "tools/layout/word_board.hpp"

namespace dizava::tools {

/// A second layout is given more steps on each board, and its large boards grow wide rather than square.
enum class LayoutKind { First, Again };

/// The smallest board worth trying.
BoardSize initBoardBounds(const Words& words);
/// The board after one growth.
BoardSize setBoardBounds(BoardSize size, LayoutKind kind);

/// A random search for a crossword of the given words. It places them longest first, starts over when one
/// does not fit, and grows the board when that keeps happening.
class CrosswordLayout {
public:
    enum class Progress { Working, Grew, Finished, GaveUp };
    static constexpr int mostGrowths = 12;

    /// `words` must not be empty.
    CrosswordLayout(const Words& words, LayoutKind kind, Random& random);

    /// Places one word or starts over. Not to be called after `Finished` or `GaveUp`.
    Progress Step();
    const WordBoard& Board() const { return board_; }
    /// Sets the record's words and the size of its grid.
    void WriteInto(Puzzle& record) const;

private:
    std::span<const std::u32string> wordstoplace() const {
        return std::span(longestFirst_).subspan(placed_.size());
    }
    bool TryToPlaceNext(bool horizontal);
    void StartOver(BoardSize size);

    std::vector<std::u32string> longestFirst_;
    LayoutKind kind_;
    Random& random_;
    WordBoard board_;
    std::vector<PuzzleWord> placed_;
    int tryCount = 0, growths_ = 0;
};

}  // namespace dizava::tools
