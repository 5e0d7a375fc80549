/*
 * Connects the tools to one store of records and one workbench. A selection is handed to the tools
 * as pointers into the store, so they all work on the same records. Saving goes through the
 * validator, which holds it back only for findings that the changes brought in.
 */
#include "tools/toolbox.hpp"

#include <algorithm>
#include <map>

#include "base/log.hpp"
#include "tools/core/sections.hpp"
#include "tools/maker/level_maker.hpp"

namespace dizava::tools {

Toolbox::Toolbox(const ToolFolders& folders, uint64_t seed)
    : bench(folders.data, folders.assets, seed), store(folders.levels) {}

void Toolbox::Select(std::string_view selection) {
    const Records selected = store.Select(selection);
    generator.puzzles = screen.puzzles = exporter.selectedPuzzles = selected;
    importer.wordPuzzles = importer.uncorssedPuzzles = importer.gamepuzzles = selected;
    // The validator gets all records, whatever the selection is.
    validator.AllPuzzles = store.All();
    if (std::ranges::count(selected, screen.puzzle) == 0)
        screen.puzzle = selected.empty() ? nullptr : selected.front();
    importer.singlePuzzle = screen.puzzle;
}

Findings Toolbox::FindingsOfChanges() {
    std::vector<Puzzle> stored = store.Stored();
    Records before;
    // These point into `stored`, which has to stay alive and unresized until the check is done.
    for (Puzzle& record : stored) before.push_back(&record);
    std::map<Finding, int> known;
    for (const Finding& finding : validator.Check(before)) ++known[finding];
    Findings found = validator.Check(store.All());
    // Each known finding cancels one equal finding: one that was there once and now turns up twice
    // is reported once.
    std::erase_if(found, [&](const Finding& finding) { return known[finding]-- > 0; });
    return found;
}

Findings Toolbox::Save(bool keepFindings, std::string_view howToKeep) {
    store.CheckCanSave();
    Findings findings = store.Changed().empty() ? Findings{} : FindingsOfChanges();
    if (!findings.empty()) {
        LogWarning("The validator finds {} fault(s) in the changed records:\n{}", findings.size(),
                   AsReport(findings));
        if (!keepFindings) {
            bench.Fail(fmt::format("Nothing was saved. Mend the records, or {} to save them as they are",
                                   howToKeep));
            return findings;
        }
    }
    store.Save();
    // An empty result means that the records were stored, even if findings were kept.
    return {};
}

// A coroutine, so the parameters are taken by value to outlive its pauses.
Steps Toolbox::MakeLevels(std::filesystem::path gridWords, std::filesystem::path cities, uint64_t seed) {
    LevelMaker maker(ParseGridWords(JobFiles(bench).ReadRequired(gridWords)), seed);
    std::vector<Puzzle> levels;
    for (const Section& section : LoadSections(cities)) {
        for (int index = 0; index < levelsPerSection; ++index) {
            PutInSection(levels.emplace_back(maker.NextLevel()), section, index);
            co_yield NextFrame{};
        }
    }
    // The store is touched only once all levels exist, so running out of words halfway leaves it
    // as it was.
    for (const Puzzle& level : levels) store.Put(level);
    LogInfo("Made {} levels", levels.size());
}

}  // namespace dizava::tools
