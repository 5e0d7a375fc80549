#include "tools/core/record_store.hpp"

#include "base/files.hpp"
#include "base/log.hpp"
#include "base/text.hpp"

namespace dizava::tools {
namespace {

std::string WhyUnloadable(const Puzzle& record) {
    try {
        return GridFault(ParsePuzzle(SerializePuzzle(record)));
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

RecordStore::RecordStore(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (!exists(folder_)) return;
    for (const Puzzle& record : LoadLevelsUnchecked(folder_)) {
        Put(record);
        stored_[record.name] = record;
    }
}

Records RecordStore::All() {
    Records all;
    for (auto& [name, record] : records_) all.push_back(&record);
    return all;
}

Records RecordStore::Select(std::string_view selection) {
    if (Trim(selection).empty()) return All();
    Records selected;
    for (const std::string& piece : Split(selection, ',', EmptyPieces::Drop)) {
        const auto ends = Split(piece, '-');
        const auto first = ParseInt(ends.front()), last = ParseInt(ends.back());
        if (ends.size() > 2 || !first || !last || *first > *last)
            throw std::runtime_error(fmt::format("\"{}\" is neither a level number nor a range", piece));
        for (int64_t number = *first; number <= *last; ++number)
            selected.push_back(Named(std::to_string(number)));
    }
    return selected;
}

Records RecordStore::Changed() {
    Records changed = All();
    std::erase_if(changed, [&](const Puzzle* record) {
        const auto stored = stored_.find(record->name);
        return stored != stored_.end() && stored->second == *record;
    });
    return changed;
}

std::vector<Puzzle> RecordStore::Stored() const {
    std::vector<Puzzle> stored;
    for (const auto& [name, record] : stored_) stored.push_back(record);
    return stored;
}

void RecordStore::CheckCanSave() {
    const Records changed = Changed();
    for (const Puzzle* record : changed)
        if (const std::string why = WhyUnloadable(*record); !why.empty())
            throw std::runtime_error(fmt::format("Nothing was saved. Level {}: {}", record->name, why));
    // The game numbers levels from 1 without gaps and refuses a folder that has one, so a set that
    // would have one is not written at all.
    std::vector<Puzzle> set;
    for (const Puzzle* record : All()) set.push_back(*record);
    if (const std::string missing = FirstMissingLevel(set); !changed.empty() && !missing.empty())
        throw std::runtime_error(fmt::format(
            "Nothing was saved. Level {} would be missing, and the game loads only levels numbered from 1 "
            "without a gap",
            missing));
}

void RecordStore::Save() {
    CheckCanSave();
    const Records changed = Changed();
    create_directories(folder_);
    for (const Puzzle* record : changed) {
        WriteFileAtomically(LevelPath(folder_, record->name), SerializePuzzle(*record));
        stored_[record->name] = *record;
    }
    LogInfo("Saved {} changed record(s) in {}", changed.size(), folder_.string());
}

Puzzle* RecordStore::Named(const std::string& name) {
    const auto found = records_.find(name);
    if (found == records_.end()) throw std::runtime_error("There is no level " + name);
    return &found->second;
}

}  // namespace dizava::tools
