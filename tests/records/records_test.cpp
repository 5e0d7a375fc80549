/*
 * Writes level records and word lists into temporary folders and loads them back, checking both
 * what a sound file yields and that a bad one is named in the error. One small level serves as the
 * pattern: the tests store it under several numbers or damage its text in a single place, so that
 * each failure has one cause.
 */
#include <gmock/gmock.h>

#include "base/files.hpp"
#include "base/text.hpp"
#include "gameplay/records/level_files.hpp"
#include "gameplay/records/word_dictionary.hpp"
#include "support/basics/folders.hpp"

namespace dizava {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Puzzle FirstLevel() {
    // SÖZ runs across the top row and ÖZ runs down from its middle letter, so they share the Ö at
    // row 0, column 1. The quotation marks in one field make the writer escape them.
    return {"ISTANBUL", "İSTANBUL", "istanbul1",
            2,          3,          "\"KULE\" 1",
            "SÖZ",      "#c2410c",  {{0, 0, "SÖZ", true}, {0, 1, "ÖZ", false, true}}};
}

TEST(LevelFiles, LoadsRecordsWholeAndInNumberOrder) {
    const TempFolder folder;
    // Written from 11 down, so the order of creation is not the number order. Sorted as text the
    // names would run 1, 10, 11, 2 and so on, and levels[9] would be level 8.
    for (int number = 11; number > 0; --number)
        WriteFileAtomically(LevelPath(folder.Path(), std::to_string(number)), SerializePuzzle(FirstLevel()));
    // A leftover temporary file with broken content must be neither read nor counted.
    WriteFileAtomically(folder / "3.json.tmp", "{");

    const auto levels = LoadLevels(folder.Path());
    ASSERT_EQ(levels.size(), 11u);
    Puzzle tenth = FirstLevel();
    // The name follows the file's number, whatever the record said.
    tenth.name = "10";
    EXPECT_EQ(levels[9], tenth);
    EXPECT_EQ(tenth.score(), 5);
    EXPECT_THAT(CellsOf(tenth.PuzzleWords[1]), ElementsAre(CellPosition{0, 1}, CellPosition{1, 1}));
}

TEST(LevelFiles, NamesTheFileThatIsMissingOrUnplayable) {
    const TempFolder folder;
    const std::string sound = SerializePuzzle(FirstLevel());
    const auto load = [&] { LoadLevels(folder.Path()); };
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("1.json: it is missing")));
    WriteFileAtomically(folder / "1.json", sound);
    // With 1 and 3 present, the gap is an error and not the end of the list.
    WriteFileAtomically(folder / "3.json", sound);
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("2.json: it is missing")));

    // 4294967298 is 2^32 + 2, which would pass as 2 if it were cut to 32 bits. With one row the
    // second letter of ÖZ has no cell. Started at column 2, its Ö falls on the Z of SÖZ. The
    // replacements depend on the exact spacing that SerializePuzzle writes.
    const std::pair<std::string, std::string> cases[] = {
        {sound.substr(0, 50), "parse error"},
        {ReplaceAll(sound, "LevelColor", "Colour"), "LevelColor"},
        {ReplaceAll(sound, "\"rowCount\": 2", "\"rowCount\": 4294967298"), "rowCount"},
        {ReplaceAll(sound, "\"rowCount\": 2", "\"rowCount\": 1"), "ÖZ lies outside"},
        {ReplaceAll(sound, "\"startColumn\": 1", "\"startColumn\": 2"), "different letter"},
    };
    for (const auto& [text, why] : cases) {
        WriteFileAtomically(folder / "2.json", text);
        EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("2.json"), HasSubstr(why))));
    }
}

TEST(WordDictionary, KeepsTheFirstMeaningAndIgnoresOtherMembers) {
    const TempFolder folder;
    WriteFileAtomically(folder / "words.json", R"({"other": [{"key": "YOK"}], "items": [
        {"key": "SÖZ", "value": "laf", "more": {"key": "YOK"}},
        {"value": "i\u00e7", "key": "ÖZ"}, {"key": "SÖZ", "value": "vaat"}]})");
    std::vector<std::string> repeats;
    const auto words =
        WordDictionary::Load(folder / "words.json", [&](auto key) { repeats.emplace_back(key); });

    EXPECT_EQ(words.Size(), 2);
    EXPECT_EQ(words.Meaning("SÖZ"), "laf");
    EXPECT_EQ(words.Meaning("ÖZ"), "iç");
    // Lookup distinguishes capitals from small letters.
    EXPECT_FALSE(words.Contains("söz"));
    EXPECT_THAT(repeats, ElementsAre("SÖZ"));
}

TEST(WordDictionary, NamesAFileItCannotUse) {
    const TempFolder folder;
    const auto load = [&] { WordDictionary::Load(folder / "words.json"); };
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("words.json")));
    // In turn: no list of items, a file that breaks off, and an entry without a key. The check
    // above covers a file that does not exist.
    for (const char* text : {"{}", R"({"items": [{"key": "A")", R"({"items": [{"value": "a"}]})"}) {
        WriteFileAtomically(folder / "words.json", text);
        EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("words.json"))) << text;
    }
}

}  // namespace
}  // namespace dizava
