/*
 * Converts between the JSON text and the plain structs of the header, one level at a time. Reading
 * is strict about what a grid needs and lenient about labels: a missing required key or a wrong
 * type throws, and Parse then returns nothing.
 */
#include "tools/jobs/exchange_file.hpp"

#include <nlohmann/json.hpp>

namespace dizava::tools::exchange {
namespace {

using Json = nlohmann::ordered_json;

// Reads through double, so 3.0 is accepted and 3.7 becomes 3. The range is checked before the cast
// because converting a double that does not fit an int is undefined.
int Coordinate(const Json& object, const char* key) {
    const double value = object.at(key);
    if (std::abs(value) > largestCoordinate) throw std::runtime_error(std::string(key) + " is far too large");
    return static_cast<int>(value);
}

// Keys read with value() may be absent and take the default given; those read with at() must be
// present.
Puzzle ParseLevel(const Json& object) {
    Puzzle level{object.value("puzzleOrderNumber", 0), Coordinate(object, "row"),
                 Coordinate(object, "column"), object.value("puzzleName", ""), object.at("LettersInPuzzle")};
    for (const Json& word : object.at("PuzzleWords"))
        level.PuzzleWords.push_back({Coordinate(word, "startRow"), Coordinate(word, "startColumn"),
                                     word.at("word"), word.at("isHorizontal"),
                                     word.value("isBonusWord", false)});
    return level;
}

// The ordered JSON type keeps insertion order, so the keys appear in the file in the order listed
// here.
Json LevelJson(const Puzzle& level) {
    Json words = Json::array();
    for (const PuzzleWord& word : level.PuzzleWords)
        words.push_back({{"startRow", word.startRow},
                         {"startColumn", word.startColumn},
                         {"word", word.word},
                         {"isHorizontal", word.isHorizontal},
                         {"isBonusWord", word.isBonusWord}});
    return {{"puzzleOrderNumber", level.puzzleOrderNumber},
            {"row", level.row},
            {"column", level.column},
            {"puzzleName", level.puzzleName},
            {"LettersInPuzzle", level.LettersInPuzzle},
            {"PuzzleWords", words}};
}

}  // namespace

PuzzleList Parse(std::string_view json) {
    const Json root = Json::parse(json);
    PuzzleList list;
    for (const Json& level : root.at("puzzles")) list.puzzles.push_back(ParseLevel(level));
    return list;
}

std::string Serialize(const PuzzleList& list) {
    Json levels = Json::array();
    for (const Puzzle& level : list.puzzles) levels.push_back(LevelJson(level));
    // The inner pair starts with a string, so the braces make an object with one key, not an
    // array. dump() throws for a string that is not valid UTF-8.
    return Json{{"puzzles", levels}}.dump();
}

}  // namespace dizava::tools::exchange
