/*
 * Starts workbench jobs that list the words of the whole store or of a chosen set of records in a
 * file.
 */
#pragma once

#include <string>

#include "tools/core/record_store.hpp"
#include "tools/core/workbench.hpp"

namespace dizava::tools {

/// Writes a line such as "12 - KALE, ELA, (ALE), " for each record.
class LevelWordsExporter {
public:
    LevelWordsExporter(Workbench& bench, RecordStore& store) : bench_(bench), store_(store) {}

    // The coroutine works through `this`, so the exporter must live until the job has ended.
    void ExportAll(const std::string& fileName) { bench_.Start(ExportAllPuzzleWords(fileName)); }
    void ExportSelected(const std::string& fileName) { bench_.Start(ExportSelectedPuzzleWords(fileName)); }

    Records selectedPuzzles;

private:
    Steps ExportAllPuzzleWords(std::string fileName);
    Steps ExportSelectedPuzzleWords(std::string fileName);
    Steps Export(Records records, std::string fileName);

    Workbench& bench_;
    RecordStore& store_;
};

}  // namespace dizava::tools
