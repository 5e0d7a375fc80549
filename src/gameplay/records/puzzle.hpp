#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace dizava {

inline constexpr int levelsPerSection = 9;
inline constexpr int sectionsPerCity = 6;
inline constexpr int levelsPerCity = levelsPerSection * sectionsPerCity;
/// Far beyond any playable grid; keeps a damaged count from exhausting the memory.
inline constexpr int largestCoordinate = 100;

/// Counted from 0 at the top left.
struct CellPosition {
    int row = 0, column = 0;

    auto operator<=>(const CellPosition&) const = default;
};

struct PuzzleWord {
    int startRow = 0;
    int startColumn = 0;
    std::string word;
    bool isHorizontal = false;
    /// Its cells hold coins.
    bool isBonusWord = false;
    /// State of play; false in every stored record.
    bool isFound = false;

    bool operator==(const PuzzleWord&) const = default;
};

/// A level record.
struct Puzzle {
    /// The city's key and the name that the player sees.
    std::string puzzleUpperLevel;
    std::string puzzleUpperDisplay;
    /// The section's key, such as "istanbul2".
    std::string puzzleLevel;
    int rowCount = 0;
    int columnCount = 0;
    /// The section's title, a blank and the level's number in the section.
    std::string puzzleName;
    std::string LettersInPuzzle;
    /// Six hexadecimal digits, with or without "#".
    std::string LevelColor;
    std::vector<PuzzleWord> PuzzleWords;
    /// The name of the record's file without ".json". It orders the levels and is not stored inside the file.
    std::string name;

    /// The number of letters in all its words.
    int score() const;
    bool operator==(const Puzzle&) const = default;
};

struct PuzzleList {
    std::vector<Puzzle> puzzleList;
};

/// A cell of the boards that the level tools work on.
struct BoardItem {
    static constexpr char32_t emptyCharacter = U'0';
    static constexpr int nullNumber = -2;

    int row = 0;
    int column = 0;
    int characterNumber = 0;
    char32_t character = 0;

    bool isEmpty() const { return character == emptyCharacter; }
    bool isNotNull() const { return characterNumber != nullNumber; }
    std::string ToString() const;
};

/// The word's cells, from its first letter to its last.
std::vector<CellPosition> CellsOf(const PuzzleWord& word);
bool IsInsideGrid(CellPosition cell, const Puzzle& puzzle);
bool IsInsideGrid(const PuzzleWord& word, const Puzzle& puzzle);

/// Why the game could not show this record or why it could never be finished there; empty for a sound one.
std::string GridFault(const Puzzle& puzzle);

/// Reads a record's JSON without judging its content. Throws when a field is missing or of the wrong kind.
Puzzle ParsePuzzle(std::string_view json);
/// One field a line and one word a line, so that a change reads well in a diff.
std::string SerializePuzzle(const Puzzle& puzzle);

}  // namespace dizava
