#pragma once

#include <string>
#include <vector>

#include "tools/core/word_lists.hpp"
#include "tools/core/workbench.hpp"
#include "tools/jobs/exchange_file.hpp"

namespace dizava::tools {

/// An input with the name by which messages refer to it.
struct InputField {
    std::string name;
    std::string text;
};

/// Turns word lists into records with uncrossed grids, and moves grids to and from exchange files.
/// Each job ends within its frame; a job that refuses its input throws and changes nothing.
class LevelImporter {
public:
    LevelImporter(Workbench& bench, RecordStore& store) : bench_(bench), store_(store) {}

    /// Makes a record of each line. They become the levels from the start index on, which counts from 0.
    void Import();
    void ImportOnlyPuzzleWords();
    void ImportOnlyPuzzleWordsMulti();
    void MakeUncrossedSingle();
    void UncrossAllpuzzle();
    void puzzlelariduzelt();
    void LoadFromDisc(const std::string& filename);
    void ExportCityPuzzles();
    void FindWordsNotIncludeDict(const std::string& filenameto);
    void FindWordNotIncludeDictionary(const Records& allPuzzles, const std::string& filenameto);

    /// The word lines for `Import`; the name of the exchange file for `ImportOnlyPuzzleWordsMulti`.
    InputField fileNameInputField{"from"};
    InputField startIndexInputField{"start-index"};
    InputField puzzelNamesInputField{"titles"};
    InputField puzzleColorsInputField{"colors"};
    InputField puzzleLevelNameInputField{"section-key"};
    InputField puzzleUpperLevelInputField{"city-key"};
    InputField puzzleUpperLeveDispayInputField{"city-name"};
    InputField SinglePuzzleWordsInput{"words"};
    InputField DictionaryFileName{"from"};
    std::string infoText;
    std::vector<exchange::Puzzle> jsonPuzzles;
    Records wordPuzzles;
    Records uncorssedPuzzles;
    Puzzle* singlePuzzle = nullptr;
    Puzzle puzzleTemplate;
    Records gamepuzzles;
    int puzzleStartNo = 1;
    int filenameForExport = 1;

private:
    int CheckedStartIndex();
    Words SectionEntries(const InputField& field, size_t lineCount);
    void FillWithWords(Puzzle& record, const std::string& line);
    Puzzle& SingleRecord();
    const std::string& Required(const InputField& field);
    [[noreturn]] void Refuse(const std::string& message);

    Workbench& bench_;
    RecordStore& store_;
};

}  // namespace dizava::tools
