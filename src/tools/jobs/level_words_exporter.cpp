/*
 * Logs the start of a listing job, then yields to a shared coroutine that builds all lines in
 * memory and writes the file once.
 */
#include "tools/jobs/level_words_exporter.hpp"

#include "base/log.hpp"
#include "tools/core/word_lists.hpp"

namespace dizava::tools {

Steps LevelWordsExporter::ExportAllPuzzleWords(std::string fileName) {
    LogInfo("Exporting all puzzle words...");
    co_yield Export(store_.All(), fileName);
}

Steps LevelWordsExporter::ExportSelectedPuzzleWords(std::string fileName) {
    LogInfo("Exporting selected puzzle words...");
    co_yield Export(selectedPuzzles, fileName);
}

// Both parameters are values, so the suspended job keeps its own list and name; the records behind
// the pointers stay shared.
Steps LevelWordsExporter::Export(Records records, std::string fileName) {
    Words lines;
    for (const Puzzle* record : records) lines.push_back(record->name + " - " + WordListing(*record));
    JobFiles(bench_).Write(fileName, AsLines(lines));
    LogInfo("End...");
    co_yield NextFrame{};
}

}  // namespace dizava::tools
