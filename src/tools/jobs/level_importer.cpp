/*
 * Creates and updates records from typed fields and exchange files, and exports records back to
 * such a file. Input passes through Required, CheckedStartIndex and SectionEntries, which report
 * by way of Refuse: it sets infoText and throws. Import builds its records aside and stores them
 * last, whereas the other edits work on existing records in place.
 */
#include "tools/jobs/level_importer.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "tools/core/sections.hpp"
#include "tools/layout/grid_shapes.hpp"

namespace dizava::tools {

void LevelImporter::Import() {
    const Words lines = SplitAtAny(Required(fileNameInputField), "\n\r");
    const int start = CheckedStartIndex();
    // Checks the remaining fields before anything is built, so an empty one cannot leave half an
    // import behind.
    for (const InputField* field :
         {&puzzelNamesInputField, &puzzleColorsInputField, &puzzleLevelNameInputField,
          &puzzleUpperLevelInputField, &puzzleUpperLeveDispayInputField})
        Required(*field);
    const Words titles = SectionEntries(puzzelNamesInputField, lines.size());
    const Words colors = SectionEntries(puzzleColorsInputField, lines.size());

    std::vector<Puzzle> made(lines.size(), puzzleTemplate);
    for (int i = 0; i < std::ssize(made); ++i) {
        const int s = i / levelsPerSection;
        // Widened because a start index near the top of int plus i would overflow.
        const int64_t index = int64_t{start} + i;
        made[i].name = std::to_string(index + 1);
        FillWithWords(made[i], lines[i]);
        // Each fourth level ends in a bonus word: with a start index of 0 these are indexes 3, 7
        // and 11, named "4", "8" and "12". The rule follows the index, not the line, so a later
        // import continues the rhythm.
        made[i].PuzzleWords.back().isBonusWord = index % 4 == 3;
        PutInSection(made[i],
                     {puzzleUpperLevelInputField.text, puzzleUpperLeveDispayInputField.text,
                      puzzleLevelNameInputField.text + std::to_string(s + 1), titles[s], colors[s]},
                     i);
    }
    // Storing waits until all lines have been accepted, so a refused line stores none of them.
    for (const Puzzle& record : made) store_.Put(record);
    infoText = fmt::format("Imported {} record(s)", made.size());
}

void LevelImporter::ImportOnlyPuzzleWords() {
    FillWithWords(SingleRecord(), Required(SinglePuzzleWordsInput));
}

void LevelImporter::ImportOnlyPuzzleWordsMulti() {
    LoadFromDisc(Required(fileNameInputField));
    // Pairs levels and records by position and stops at the shorter list; whatever is left over in
    // the longer one is not touched. Names and section labels of the records are kept.
    for (size_t i = 0; i < std::min(jsonPuzzles.size(), wordPuzzles.size()); ++i) {
        const exchange::Puzzle& level = jsonPuzzles[i];
        Puzzle& record = *wordPuzzles[i];
        record.PuzzleWords = level.PuzzleWords;
        record.LettersInPuzzle = ShuffledLetters(level.LettersInPuzzle, bench_.random);
        record.rowCount = level.row;
        record.columnCount = level.column;
    }
}

void LevelImporter::MakeUncrossedSingle() {
    UncrossedPuzzle(SingleRecord());
}

void LevelImporter::UncrossAllpuzzle() {
    for (Puzzle* record : uncorssedPuzzles) UncrossedPuzzle(*record);
}

// Covers the whole store, unlike UncrossAllpuzzle, which keeps to the records listed for it.
void LevelImporter::puzzlelariduzelt() {
    for (Puzzle* record : store_.All()) UncrossedPuzzle(*record);
}

void LevelImporter::LoadFromDisc(const std::string& filename) {
    try {
        // The assignment comes after reading and parsing, so a bad file leaves the previously
        // loaded levels in place.
        jsonPuzzles = exchange::Parse(JobFiles(bench_).ReadRequired(filename)).puzzles;
    } catch (const std::exception& error) {
        Refuse(fmt::format("Exchange file {}: {}", filename, error.what()));
    }
}

void LevelImporter::ExportCityPuzzles() {
    exchange::PuzzleList list;
    int number = puzzleStartNo;
    for (const Puzzle* record : gamepuzzles) {
        list.puzzles.push_back({number, record->rowCount, record->columnCount,
                                fmt::format("Level_{}", number), record->LettersInPuzzle,
                                record->PuzzleWords});
        ++number;
    }
    JobFiles(bench_).Write(fmt::format("{}.json", filenameForExport), exchange::Serialize(list));
    // Moves on only after the write, so if that throws, the same numbers are used again. Starting
    // at 10, three records become Level_10 to Level_12 and leave 13.
    puzzleStartNo = number;
    LogInfo("End...");
}

void LevelImporter::FindWordsNotIncludeDict(const std::string& filenameto) {
    LogInfo("started...");
    JobFiles files(bench_);
    const std::string text = files.readFileIntoString(Required(DictionaryFileName), "file yok...");
    // Line breaks and commas both separate words, so a file with one word a line and a
    // comma-joined one are read alike.
    const Words words = Distinct(SplitAtAny(text, "\r\n,"));
    LogInfo("{}", words.size());
    files.Write(filenameto, Join(DictionaryGaps(bench_, words, GapLog::Quiet), ","));
    LogInfo("end...");
}

void LevelImporter::FindWordNotIncludeDictionary(const Records& allPuzzles, const std::string& filenameto) {
    LogInfo("Start...");
    JobFiles(bench_).Write(filenameto,
                           Join(DictionaryGaps(bench_, WordsOf(allPuzzles), GapLog::Verbose), ","));
    LogInfo("End...");
}

int LevelImporter::CheckedStartIndex() {
    const auto start = ParseInt(Required(startIndexInputField));
    if (!start) Refuse(startIndexInputField.name + " parse edemedi");
    if (*start < 0) Refuse(startIndexInputField.name + " is negative");
    // Refuse throws, so this is reached only with a parsed number that is not negative.
    return *start;
}

Words LevelImporter::SectionEntries(const InputField& field, size_t lineCount) {
    Words entries = Split(field.text, ',');
    // Rounds up, so a partly filled section needs an entry too: at nine levels a section, 10 lines
    // need (10 + 8) / 9 = 2. Extra entries are accepted, and Import does not use them.
    if (const size_t needed = (lineCount + levelsPerSection - 1) / levelsPerSection; entries.size() < needed)
        Refuse(fmt::format("{} needs {} entries, one for each nine lines", field.name, needed));
    return entries;
}

void LevelImporter::FillWithWords(Puzzle& record, const std::string& line) {
    // "KALEM, KEL" is how people type a list; a word kept with its space could never be swiped.
    Words words;
    for (const std::string& entry : SplitAtAny(line, ",\n"))
        if (std::string word = Trim(entry); !word.empty()) words.push_back(std::move(word));
    // Comes before the record is cleared, so a line without words leaves its old words intact. The
    // message uses the record's name, which Import therefore sets first.
    if (words.empty()) Refuse("The line for level " + record.name + " holds no word");
    record.PuzzleWords.clear();
    // Gives each word the same start, row 0 and column 0, lying horizontally; UncrossedPuzzle runs
    // after all of them are in the record.
    for (const std::string& word : words) record.PuzzleWords.push_back({0, 0, word, true});
    // Only the first word supplies the letters: "KALEM, KEL" gives a shuffle of KALEM.
    record.LettersInPuzzle = ShuffledLetters(words.front(), bench_.random);
    UncrossedPuzzle(record);
}

Puzzle& LevelImporter::SingleRecord() {
    if (!singlePuzzle) Refuse("No record is selected");
    return *singlePuzzle;
}

const std::string& LevelImporter::Required(const InputField& field) {
    if (field.text.empty()) Refuse(field.name + " is empty");
    return field.text;
}

void LevelImporter::Refuse(const std::string& message) {
    infoText = message;
    throw std::runtime_error(message);
}

}  // namespace dizava::tools
