#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gameplay/records/puzzle.hpp"

/// The JSON file in which grids travel to and from other programs.
namespace dizava::tools::exchange {

struct Puzzle {
    int puzzleOrderNumber = 0;
    int row = 0;
    int column = 0;
    std::string puzzleName;
    std::string LettersInPuzzle;
    /// Their `isFound` does not travel.
    std::vector<PuzzleWord> PuzzleWords;
};

struct PuzzleList {
    std::vector<Puzzle> puzzles;
};

/// Throws for a text that is not such a file.
PuzzleList Parse(std::string_view json);
std::string Serialize(const PuzzleList& list);

}  // namespace dizava::tools::exchange
