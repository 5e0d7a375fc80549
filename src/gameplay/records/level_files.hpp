#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "gameplay/records/puzzle.hpp"

namespace dizava {

/// The order of the levels: shorter names first, then by name, so "9" comes before "10".
bool ComesBeforeInLevelOrder(std::string_view name, std::string_view other);

/// Every record of the folder in level order, ready to be played. Throws std::runtime_error naming the file
/// when one is missing from the numbering, is malformed or has a `GridFault`, and when there is none.
std::vector<Puzzle> LoadLevels(const std::filesystem::path& folder);

/// As LoadLevels, but keeps faulty grids and accepts gaps and an empty folder, for the tools that mend them.
std::vector<Puzzle> LoadLevelsUnchecked(const std::filesystem::path& folder);

/// The name of the first record that the numbering from 1 lacks; empty when none is missing.
std::string FirstMissingLevel(const std::vector<Puzzle>& levels);

std::filesystem::path LevelPath(const std::filesystem::path& folder, std::string_view name);

}  // namespace dizava
