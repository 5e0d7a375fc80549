#pragma once

#include "tools/jobs/file_manager.hpp"
#include "tools/jobs/level_creator.hpp"
#include "tools/jobs/level_creator_ui.hpp"
#include "tools/jobs/level_importer.hpp"
#include "tools/jobs/level_words_exporter.hpp"
#include "tools/jobs/puzzle_tester.hpp"

namespace dizava::tools {

struct ToolFolders {
    std::filesystem::path data, assets, levels;
};

/// Every tool, working on one folder of level records.
struct Toolbox {
    Toolbox(const ToolFolders& folders, uint64_t seed);
    /// Running jobs point into the tools, so they have to go first.
    ~Toolbox() { bench.StopAll(); }

    /// Hands the records to the tools; see RecordStore::Select. Jobs for one record take the shown one,
    /// which stays as it is while it is among them.
    void Select(std::string_view selection);
    /// Replaces the records by a new set, one level a frame. Nothing is replaced when that fails.
    Steps MakeLevels(std::filesystem::path gridWords, std::filesystem::path cities, uint64_t seed);

    /// The validator's findings in the records as they are, less those in the records as stored: what the
    /// changes bring.
    Findings FindingsOfChanges();
    /// Stores the changed records as `RecordStore::Save` does, once the validator has checked them. Its
    /// findings are logged, and they keep anything from being stored unless `keepFindings`; `howToKeep` says
    /// how the developer asks for that. Gives the findings that kept the records from being stored.
    Findings Save(bool keepFindings, std::string_view howToKeep);

    Workbench bench;
    RecordStore store;
    LevelCreator generator{bench};
    LevelCreatorUI screen{bench, generator};
    LevelImporter importer{bench, store};
    PuzzleTester validator{bench};
    LevelWordsExporter exporter{bench, store};
    FileManager fileManager{bench};
};

}  // namespace dizava::tools
