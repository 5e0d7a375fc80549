/*
 * Converts level records between JSON and Puzzle and checks whether their words fit the grid.
 * CellsOf is the base of the checks: it turns a word into its cells, which IsInsideGrid compares
 * with the grid's size and GridFault with the letters of the other words. Reading and checking are
 * separate steps, so a faulty record can still be parsed and written back.
 */
#include "gameplay/records/puzzle.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "base/text.hpp"

namespace dizava {
namespace {

using nlohmann::json;

int ReadCoordinate(const json& object, const char* key) {
    const json& value = object.at(key);
    // The size is compared as a double, so that a huge number is refused before the conversion to
    // int could distort it. Values from -100 to 100 pass; 3.0 does not, because it is stored as a
    // floating-point number.
    if (!value.is_number_integer() || std::abs(value.get<double>()) > largestCoordinate)
        throw std::runtime_error(fmt::format("{} is not a whole number up to {}", key, largestCoordinate));
    return value;
}

// The two flags may be absent and then count as false; a word without one of the other fields
// makes at() throw.
PuzzleWord ParseWord(const json& object) {
    return {.startRow = ReadCoordinate(object, "startRow"),
            .startColumn = ReadCoordinate(object, "startColumn"),
            .word = object.at("word"),
            .isHorizontal = object.at("isHorizontal"),
            .isBonusWord = object.value("isBonusWord", false),
            .isFound = object.value("isFound", false)};
}

std::string Quoted(const std::string& text) {
    // Lets the JSON library add the quotation marks and escape what needs it, so a quote inside a
    // text cannot break the record.
    return json(text).dump();
}

std::string SerializeWord(const PuzzleWord& word) {
    // Doubled braces come out as single ones, and fmt prints a bool as true or false, just as JSON
    // spells it.
    return fmt::format(R"(    {{"startRow": {}, "startColumn": {}, "word": {}, "isHorizontal": {}, )"
                       R"("isBonusWord": {}, "isFound": {}}})",
                       word.startRow, word.startColumn, Quoted(word.word), word.isHorizontal,
                       word.isBonusWord, word.isFound);
}

}  // namespace

int Puzzle::score() const {
    int letters = 0;
    // A letter shared by two words counts for both: crossing words of 4 and 5 letters give 9,
    // though they fill 8 cells.
    for (const PuzzleWord& entry : PuzzleWords) letters += Length(entry.word);
    return letters;
}

std::string BoardItem::ToString() const {
    return isNotNull() ? fmt::format("[{}:{}] = {}", row, column, ToUtf8(character)) : "Null";
}

std::vector<CellPosition> CellsOf(const PuzzleWord& word) {
    // Starts with one copy of the first cell per letter, and the loop then moves each along by its
    // position. A vertical word of three letters at row 2, column 5 gives (2,5), (3,5) and (4,5).
    std::vector<CellPosition> cells(Length(word.word), {word.startRow, word.startColumn});
    for (int k = 0; CellPosition & cell : cells) (word.isHorizontal ? cell.column : cell.row) += k++;
    return cells;
}

bool IsInsideGrid(CellPosition cell, const Puzzle& puzzle) {
    return cell.row >= 0 && cell.row < puzzle.rowCount && cell.column >= 0 &&
           cell.column < puzzle.columnCount;
}

bool IsInsideGrid(const PuzzleWord& word, const Puzzle& puzzle) {
    // A word without letters has no cells and passes, which is why GridFault looks for empty words
    // first.
    return std::ranges::all_of(CellsOf(word), [&](CellPosition cell) { return IsInsideGrid(cell, puzzle); });
}

std::string GridFault(const Puzzle& puzzle) {
    if (puzzle.PuzzleWords.empty()) return "it has no words";
    std::map<CellPosition, char32_t> written;
    for (const PuzzleWord& entry : puzzle.PuzzleWords) {
        if (entry.word.empty()) return "a word is empty";
        if (!IsInsideGrid(entry, puzzle)) return entry.word + " lies outside the grid";
        // Split into code points to match the cells one to one, since a letter may take several
        // bytes in UTF-8.
        const std::u32string letters = ToCodePoints(entry.word);
        for (size_t k = 0; const CellPosition cell : CellsOf(entry)) {
            const char32_t letter = letters[k++];
            // emplace keeps a letter that is already there and returns it, so a later word is
            // compared with the first one written. If "CAT" runs across from (0,0), a word going
            // down from (0,1) must start with "A".
            if (written.emplace(cell, letter).first->second != letter)
                return entry.word + " crosses another word on a different letter";
        }
    }
    return "";
}

Puzzle ParsePuzzle(std::string_view text) {
    const json object = json::parse(text);
    Puzzle puzzle{.puzzleUpperLevel = object.at("puzzleUpperLevel"),
                  .puzzleUpperDisplay = object.at("puzzleUpperDisplay"),
                  .puzzleLevel = object.at("puzzleLevel"),
                  .rowCount = ReadCoordinate(object, "rowCount"),
                  .columnCount = ReadCoordinate(object, "columnCount"),
                  .puzzleName = object.at("puzzleName"),
                  .LettersInPuzzle = object.at("LettersInPuzzle"),
                  .LevelColor = object.at("LevelColor")};
    // Asking for the array type makes anything else throw; a plain loop would also walk through
    // the members of an object.
    for (const json& word : object.at("PuzzleWords").get_ref<const json::array_t&>())
        puzzle.PuzzleWords.push_back(ParseWord(word));
    return puzzle;
}

// A new field has to be added both here and in ParsePuzzle, which refuses a record that lacks a
// required one.
std::string SerializePuzzle(const Puzzle& puzzle) {
    std::vector<std::string> words;
    for (const PuzzleWord& word : puzzle.PuzzleWords) words.push_back(SerializeWord(word));
    return fmt::format(R"({{
  "puzzleUpperLevel": {},
  "puzzleUpperDisplay": {},
  "puzzleLevel": {},
  "rowCount": {},
  "columnCount": {},
  "puzzleName": {},
  "LettersInPuzzle": {},
  "LevelColor": {},
  "PuzzleWords": [
{}
  ]
}}
)",
                       Quoted(puzzle.puzzleUpperLevel), Quoted(puzzle.puzzleUpperDisplay),
                       Quoted(puzzle.puzzleLevel), puzzle.rowCount, puzzle.columnCount,
                       Quoted(puzzle.puzzleName), Quoted(puzzle.LettersInPuzzle), Quoted(puzzle.LevelColor),
                       Join(words, ",\n"));
}

}  // namespace dizava
