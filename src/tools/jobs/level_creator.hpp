#pragma once

#include <string>

#include "tools/core/word_lists.hpp"
#include "tools/core/workbench.hpp"
#include "tools/layout/crossword_layout.hpp"

namespace dizava::tools {

class LevelCreatorUI;

/// Lays out crosswords, one placement a frame and one job at a time. A record changes only once its layout
/// is complete.
class LevelCreator {
public:
    explicit LevelCreator(Workbench& bench) : bench_(bench) {}

    /// Lays out line j of `inputField` into record j of `puzzles`.
    void SolvePuzzle();
    /// Lays out the record's own words anew and shows the result on `screen`.
    Steps SolvePuzzleAgain(Puzzle* puzzle, LevelCreatorUI* screen);
    /// Reports unused edge rows and columns, and trims one at the bottom and one at the right.
    Steps checkPuzzle();

    std::string messageText;
    /// One level a line: its words joined by commas, the base word first.
    std::string inputField;
    Records puzzles;

private:
    Steps PlaceAllWordsToBoard(Words wordslist, Records records);
    Steps LayOut(Words words, LayoutKind kind, Puzzle* record);
    [[noreturn]] void Stop(const std::string& message);

    Workbench& bench_;
    bool busy_ = false;
};

}  // namespace dizava::tools
