/*
 * Loads a folder of JSON level records in playing order. LoadLevelsUnchecked lists, sorts and
 * parses the files, and LoadLevels adds the checks for gaps and faulty grids on top. A problem
 * with a single record ends in Refuse, which throws with its path.
 */
#include "gameplay/records/level_files.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "base/files.hpp"
#include "base/text.hpp"

namespace dizava {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Refuse(const fs::path& file, std::string_view why) {
    throw std::runtime_error(fmt::format("Level record {}: {}", file.string(), why));
}

std::vector<std::string> LevelNames(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error("There is no level folder " + folder.string());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem());
    // The directory iterator promises no order of its own.
    std::ranges::sort(names, ComesBeforeInLevelOrder);
    return names;
}

Puzzle LoadLevel(const fs::path& file) {
    const auto text = ReadFile(file);
    if (!text) Refuse(file, "it cannot be read");
    try {
        Puzzle puzzle = ParsePuzzle(*text);
        // The JSON does not hold the name, yet the numbering check and the error paths need it.
        puzzle.name = file.stem();
        return puzzle;
    } catch (const std::exception& error) {
        // Wraps parsing errors, which do not know the file, in a message that names it.
        Refuse(file, error.what());
    }
}

}  // namespace

bool ComesBeforeInLevelOrder(std::string_view name, std::string_view other) {
    return std::pair(Length(name), name) < std::pair(Length(other), other);
}

std::vector<Puzzle> LoadLevels(const fs::path& folder) {
    std::vector<Puzzle> levels = LoadLevelsUnchecked(folder);
    // Saved progress counts positions, so a gap would move every player to other levels.
    if (const std::string name = FirstMissingLevel(levels); !name.empty())
        Refuse(LevelPath(folder, name), "it is missing");
    for (const Puzzle& level : levels)
        if (const std::string fault = GridFault(level); !fault.empty())
            Refuse(LevelPath(folder, level.name), fault);
    return levels;
}

std::vector<Puzzle> LoadLevelsUnchecked(const fs::path& folder) {
    std::vector<Puzzle> levels;
    for (const std::string& name : LevelNames(folder)) levels.push_back(LoadLevel(LevelPath(folder, name)));
    return levels;
}

std::string FirstMissingLevel(const std::vector<Puzzle>& levels) {
    // Relies on level order. For "1", "2", "4" the expected number is 3 when 4 turns up, so "3" is
    // returned. Only gaps below the highest number can be noticed, and an empty list lacks "1".
    int expected = 1;
    for (const Puzzle& level : levels) {
        const auto number = ParseInt(level.name);
        if (number > expected) return std::to_string(expected);
        if (number == expected) ++expected;
    }
    return levels.empty() ? "1" : "";
}

fs::path LevelPath(const fs::path& folder, std::string_view name) {
    return folder / fmt::format("{}.json", name);
}

}  // namespace dizava
