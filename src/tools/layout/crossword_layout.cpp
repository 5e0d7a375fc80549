/*
 * Searches at random for a crossword, one word or one restart per call of Step, until each word is
 * placed or the board has grown too often. The next word is the one at index placed_.size() of
 * longestFirst_, so placed_ and the letters on the board must change together. To place a word,
 * the search asks the board for valid starts, picks one at random and records it. A word with no
 * start in either direction clears the board or enlarges it.
 */
#include "tools/layout/crossword_layout.hpp"

#include <algorithm>
#include <map>

#include "base/random.hpp"
#include "base/text.hpp"

namespace dizava::tools {

// Starts one row short of a square and grows until the area could hold the letters without
// crossings: a longest word of 5 and 23 letters in all give 4 by 5, then 5 by 5.
BoardSize initBoardBounds(const Words& words) {
    int longest = 0, letters = 0;
    for (const std::string& word : words) {
        longest = std::max(longest, Length(word));
        letters += Length(word);
    }
    BoardSize size{longest - 1, longest};
    while (size.row * size.column < letters) size = setBoardBounds(size, LayoutKind::First);
    return size;
}

BoardSize setBoardBounds(BoardSize size, LayoutKind kind) {
    const bool keepsWide = kind == LayoutKind::Again && size.row >= 7;
    // Large boards of a second layout go from 7 by 7 to 7 by 8, 7 by 9, 8 by 9 and 8 by 10. The
    // others alternate between a square and one column more.
    const bool addsColumn = keepsWide ? size.column - size.row <= 1 : size.row == size.column;
    ++(addsColumn ? size.column : size.row);
    return size;
}

CrosswordLayout::CrosswordLayout(const Words& words, LayoutKind kind, Random& random)
    : kind_(kind), random_(random), board_(initBoardBounds(words)) {
    std::multimap<int, std::string_view, std::greater<>> byLength;  // keeps equal lengths in order
    for (const std::string& word : words) byLength.emplace(Length(word), word);
    for (const auto& [length, word] : byLength) longestFirst_.push_back(ToCodePoints(word));
}

CrosswordLayout::Progress CrosswordLayout::Step() {
    const int patience = kind_ == LayoutKind::First ? 200 : 500;
    // Successful steps count as well as restarts. On the first board of a first layout, step 201
    // is the earliest that can grow the board, and it does so only if its word fits nowhere.
    const bool isOverdue = tryCount++ >= patience;
    const bool acrossFirst = random_.Range(0, 2) == 0;
    if (TryToPlaceNext(acrossFirst) || TryToPlaceNext(!acrossFirst))
        return wordstoplace().empty() ? Progress::Finished : Progress::Working;
    if (!isOverdue) {
        StartOver(board_.Size());
        return Progress::Working;
    }
    if (++growths_ > mostGrowths) return Progress::GaveUp;
    StartOver(setBoardBounds(board_.Size(), kind_));
    // StartOver leaves the count alone, so that restarts on one board add up; it begins anew only
    // with a larger board.
    tryCount = 1;
    return Progress::Grew;
}

void CrosswordLayout::WriteInto(Puzzle& record) const {
    record.PuzzleWords = placed_;
    record.rowCount = board_.Size().row;
    record.columnCount = board_.Size().column;
}

bool CrosswordLayout::TryToPlaceNext(bool horizontal) {
    // Refers into longestFirst_, so it stays valid when placed_ grows below and wordstoplace()
    // moves on to the next word.
    const std::u32string& word = wordstoplace().front();
    const auto starts = board_.getAllStartPoing(word, horizontal, placed_.empty());
    if (starts.empty()) return false;
    const CellPosition start = random_.Pick(starts);
    placed_.push_back({start.row, start.column, ToUtf8(word), horizontal});
    return horizontal ? board_.placeWordHorizantally(word, start) : board_.placeWordVertically(word, start);
}

void CrosswordLayout::StartOver(BoardSize size) {
    board_.InitializeWordBoard(size);
    placed_.clear();
}

}  // namespace dizava::tools
