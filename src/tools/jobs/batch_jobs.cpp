/*
 * Runs over the whole list of selected records, either to reshuffle and relabel them or to write
 * listings of them to a file. The two shuffle jobs share ShuffleAndRename and differ only in the
 * callback that labels a record by its position. The listing jobs do all their work before their
 * single yield, so they finish writing within their first step.
 */
#include "base/log.hpp"
#include "base/text.hpp"
#include "tools/core/sections.hpp"
#include "tools/jobs/level_creator_ui.hpp"

namespace dizava::tools {
namespace {

// Holds one colour for each section, at the same index as its title in bangkokTitles.
constexpr const char* bangkokColors[sectionsPerCity] = {"1c7baf", "96477c", "ff007e",
                                                        "0047c6", "00c9c9", "d97118"};
constexpr const char* bangkokTitles[sectionsPerCity] = {"Zümrüt Budha Tapınağı", "Mermer Tapınak",
                                                        "Yüzen çarşı",           "heykeller",
                                                        "Gecenin büyüsü",        "Fenerlerin Dansı"};
constexpr const char* canalCityTitles[sectionsPerCity] = {"BAZLİKA", "KANAL",           "GONDOL SEFASI",
                                                          "YAKAMOZ", "RENKLERİN DANSI", "AŞK"};

}  // namespace

Steps LevelCreatorUI::ShuffleAllPuzlesWords() {
    return ShuffleAndRename([](Puzzle& record, int position) {
        // The index counts from zero and the label from one: the first levelsPerSection records
        // get s = 0 and "bangkok1".
        const int s = position / levelsPerSection;
        PutInSection(
            record,
            {"BANGKOK", "BANGKOK", fmt::format("bangkok{}", s + 1), bangkokTitles[s], bangkokColors[s]},
            position);
    });
}

Steps LevelCreatorUI::ShuffleAllPuzlesWordsSetTitleAndColor() {
    return ShuffleAndRename([](Puzzle& record, int position) {
        // Replaces only the name and the upper display; the section's other labels stay as they
        // are.
        record.puzzleName = LevelName(canalCityTitles[position / levelsPerSection], position);
        record.puzzleUpperDisplay = record.puzzleUpperLevel;
    });
}

Steps LevelCreatorUI::ShuffleAndRename(std::function<void(Puzzle&, int)> rename) {
    LogInfo("Start...");
    // Checked before any record changes, because a position past the city's last level would index
    // beyond the title and colour tables.
    if (puzzles.size() > levelsPerCity)
        throw std::runtime_error(
            fmt::format("A city has {} levels, but {} are selected", levelsPerCity, puzzles.size()));
    // Walks a copy of the list, since the selection may change between frames. The records
    // themselves are changed in place, so those already handled stay changed if the job is stopped
    // midway.
    for (int position = 0; Puzzle * record : Records(puzzles)) {
        record->LettersInPuzzle = ShuffledLetters(record->LettersInPuzzle, bench_.random);
        rename(*record, position++);
        LogInfo("new   :{}", record->LettersInPuzzle);
        co_yield NextFrame{};
    }
    LogInfo("End...");
}

// Works at once instead of as a job. Records without letters are left out, so a line number in the
// file need not match a position in the list.
void LevelCreatorUI::CreatePuzzleLevelList(const std::string& filename) {
    const JobFiles files(bench_);
    LogInfo("Start...");
    LogInfo("{}", files.PathOf(filename).string());
    Words baseWords;
    for (const Puzzle* record : puzzles)
        if (!record->LettersInPuzzle.empty()) baseWords.push_back(BaseWord(*record));
    files.Write(filename, AsLines(baseWords));
    LogInfo("End...");
}

Steps LevelCreatorUI::AllWordIntoFile(std::string filenameto) {
    LogInfo("Start...");
    JobFiles(bench_).Write(filenameto, Join(Distinct(WordsOf(puzzles)), ",") + "\n");
    LogInfo("End...");
    co_yield NextFrame{};
}

Steps LevelCreatorUI::PrintAllPuzlesInfos(std::string filenameto) {
    LogInfo("Start...");
    Words lines;
    for (const Puzzle* record : puzzles) {
        // The size is read before the line is added, so numbering starts at 1.
        lines.push_back(fmt::format("{}. {} {}", lines.size() + 1, record->puzzleLevel, record->puzzleName));
        WriteLog(LogLevel::Info, lines.back());
    }
    JobFiles(bench_).Write(filenameto, AsLines(lines));
    LogInfo("End...");
    co_yield NextFrame{};
}

Steps LevelCreatorUI::PrintAllPuzlesWords(std::string filenameto) {
    LogInfo("Start...");
    JobFiles(bench_).Write(filenameto, WordListings(puzzles));
    LogInfo("End...");
    co_yield NextFrame{};
}

}  // namespace dizava::tools
