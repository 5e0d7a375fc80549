#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "gameplay/records/level_files.hpp"

namespace dizava::tools {

/// Records of a RecordStore, which outlives every job.
using Records = std::vector<Puzzle*>;

/// The level records of one folder. Jobs change them in memory; only `Save` touches the files.
class RecordStore {
public:
    /// A folder that does not exist yet holds no records. Throws when a file is malformed.
    explicit RecordStore(std::filesystem::path folder);

    /// In level order.
    Records All();
    /// By number and range, such as "1-9, 12", in that order; all for an empty text. Throws for other texts.
    Records Select(std::string_view selection);
    /// Adds the record or replaces the one with its name.
    void Put(const Puzzle& record) { records_[record.name] = record; }

    Records Changed();
    /// The records as their files hold them, in level order.
    std::vector<Puzzle> Stored() const;
    const std::filesystem::path& Folder() const { return folder_; }
    /// Throws when the game could not load a changed record, or the set would have a gap.
    void CheckCanSave();
    /// Writes each changed record atomically. Throws before writing any when `CheckCanSave` does.
    void Save();

private:
    struct LevelOrder {
        bool operator()(const std::string& a, const std::string& b) const {
            return ComesBeforeInLevelOrder(a, b);
        }
    };

    Puzzle* Named(const std::string& name);

    std::filesystem::path folder_;
    std::map<std::string, Puzzle, LevelOrder> records_;
    std::map<std::string, Puzzle, LevelOrder> stored_;
};

}  // namespace dizava::tools
