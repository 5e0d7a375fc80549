#include "tools/core/sections.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "base/files.hpp"
#include "base/text.hpp"

namespace dizava::tools {

std::vector<Section> LoadSections(const std::filesystem::path& file) try {
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error("it cannot be read");
    std::vector<Section> sections;
    for (const nlohmann::json& city : nlohmann::json::parse(*text)) {
        if (city.at("sections").size() != sectionsPerCity)
            throw std::runtime_error("a city needs six sections");
        for (const nlohmann::json& section : city.at("sections"))
            sections.push_back({city.at("key"), city.at("name"), section.at("key"), section.at("title"),
                                section.at("color")});
    }
    return sections;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("Table of cities {}: {}", file.string(), error.what()));
}

std::string LevelName(const std::string& title, int index) {
    return fmt::format("{} {}", ToUpper(title), index % levelsPerSection + 1);
}

void PutInSection(Puzzle& record, const Section& section, int index) {
    record.puzzleUpperLevel = section.cityKey;
    record.puzzleUpperDisplay = section.cityName;
    record.puzzleLevel = section.key;
    record.puzzleName = LevelName(section.title, index);
    record.LevelColor = section.color;
}

}  // namespace dizava::tools
