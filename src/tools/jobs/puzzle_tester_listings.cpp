/*
 * Writes listings drawn from the loaded records, and merges two dictionary files into one. Each
 * job gathers its whole output in memory and writes it in one go.
 */
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "base/log.hpp"
#include "gameplay/records/word_dictionary.hpp"
#include "tools/jobs/metadata_checks.hpp"
#include "tools/jobs/puzzle_tester.hpp"

namespace dizava::tools {

Steps PuzzleTester::PrintAllPuzlesWords(std::string filenameto) {
    LogInfo("Start...");
    JobFiles(bench_).Write(filenameto, WordListings(AllPuzzles));
    LogInfo("End...");
    co_yield NextFrame{};
}

Steps PuzzleTester::PuzzleMetaDataInfos(std::string filenameto) {
    LogInfo("Start...");
    Words lines;
    // Each step lands on the first level of a section, which alone supplies the title. A city's
    // key is added before its first section, so a city has to hold a whole number of sections.
    for (size_t i = 0; i < AllPuzzles.size(); i += levelsPerSection) {
        if (i % levelsPerCity == 0) lines.push_back(AllPuzzles[i]->puzzleUpperLevel);
        lines.push_back("\t" + SectionTitle(*AllPuzzles[i]));
    }
    co_yield NextFrame{};
    JobFiles(bench_).Write(filenameto, AsLines(lines));
    LogInfo("End...");
}

Steps PuzzleTester::PuzzleMetaDataColorsInfos(std::string filenameto) {
    LogInfo("Start...");
    Words lines;
    for (size_t i = 0; i < AllPuzzles.size(); i += levelsPerSection)
        lines.push_back(AllPuzzles[i]->LevelColor + ",");
    co_yield NextFrame{};
    JobFiles(bench_).Write(filenameto, AsLines(lines));
    LogInfo("End...");
}

Steps PuzzleTester::MergeDictionary(std::string first, std::string second, std::string filenameto) {
    // The build makes one dictionary, so only the first has a name to start from.
    if (first.empty() || second.empty())
        throw std::runtime_error(
            "Name two dictionaries to merge, files among the assets such as Config/tdksozluk.json");
    // Created as an array so that two empty dictionaries still give a list, not null.
    nlohmann::json items = nlohmann::json::array();
    std::unordered_set<std::string> keys;
    // `insert` reports true only for a new key. The first file is read first, so if both hold KALE
    // its value stays; a repeat within one file is dropped too.
    for (const std::string& resource : {first, second})
        for (const DictonaryItem& item : LoadDictionaryItems(bench_.assetsFolder / resource).items)
            if (keys.insert(item.key).second) items.push_back({{"key", item.key}, {"value", item.value}});
    JobFiles(bench_).Write(filenameto, nlohmann::json{{"items", items}}.dump());
    co_yield NextFrame{};
}

}  // namespace dizava::tools
