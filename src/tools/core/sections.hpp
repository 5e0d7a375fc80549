#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "gameplay/records/puzzle.hpp"

namespace dizava::tools {

/// What the nine levels of a section have in common.
struct Section {
    std::string cityKey, cityName, key, title, color;
};

/// The sections of a table of cities such as assets/cities.json, in order. Throws when it is malformed.
std::vector<Section> LoadSections(const std::filesystem::path& file);

/// "TITLE 1" to "TITLE 9", by the level's index in its city or in the game.
std::string LevelName(const std::string& title, int index);
void PutInSection(Puzzle& record, const Section& section, int index);

}  // namespace dizava::tools
