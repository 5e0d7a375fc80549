/*
 * Compares the resource names that the game uses with the files in the assets folder. One test
 * scans the source text for them, the other derives them from the level records, and both look
 * them up in the set from BuiltResources. As the source is read as plain text, a path that is
 * completed at run time is checked only by its literal beginning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

#include "base/files.hpp"
#include "gameplay/records/level_files.hpp"
#include "support/basics/folders.hpp"

namespace dizava {
namespace {

namespace fs = std::filesystem;

/// Every built file, both with and without its ending, since the code names resources either way.
std::set<std::string> BuiltResources() {
    std::set<std::string> paths;
    const fs::path folder = AssetsFolder();
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        fs::path path = entry.path().lexically_relative(folder);
        paths.insert(path.string());
        // Changes the path in place, so the full name has to be inserted first. "Icons/star.png"
        // is then known as "Icons/star" too.
        paths.insert(path.replace_extension().string());
    }
    return paths;
}

/// The resource paths in a line's string literals, and the sound effects that it plays by name.
std::vector<std::string> ResourcesNamedIn(const std::string& line) {
    // The first group stops at a closing quote or a brace, so "Avatars/{}.png" yields "Avatars/".
    // The second takes the name given to PlaySoundFx. It is static so that the pattern is compiled
    // once, not for each line.
    static const std::regex named(
        "\"((?:Avatars|Backgrounds|Badges|Buildings|Cities|Crowns|Fonts|Icons|Inline|Passport|Prefabs|"
        "Seasons|"
        "Silhouettes|Sounds|Sprites|Stamps|Thumbnails|Videos)/[^\"{]*)|PlaySoundFx\\(\"([^\"]+)");
    // Drops a trailing remark, whose paths need not exist. Without one, find gives npos and the
    // whole line stays.
    const std::string code = line.substr(0, line.find("// "));
    if (code.find('"') == std::string::npos) return {};
    std::vector<std::string> paths;
    for (std::sregex_iterator match(code.begin(), code.end(), named), end; match != end; ++match)
        paths.push_back((*match)[1].matched ? match->str(1) : "Sounds/" + match->str(2));
    return paths;
}

/// A path that the code goes on to complete ("Avatars/", "Sprites/medal_") must begin some resource's path.
bool Exists(const std::string& path, const std::set<std::string>& built) {
    // "Icons/star" needs an exact match, while "Sprites/medal_" is content with
    // "Sprites/medal_3.png".
    if (!path.ends_with('/') && !path.ends_with('_')) return built.contains(path);
    return std::ranges::any_of(built, [&](const std::string& other) { return other.starts_with(path); });
}

TEST(Resources, EveryPathInTheCodeExists) {
    const auto built = BuiltResources();
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SourceFolder() / "src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            for (const auto& path : ResourcesNamedIn(line)) {
                EXPECT_TRUE(Exists(path, built)) << path << " is named in " << entry.path();
                ++checked;
            }
        }
    }
    // Without this the test would pass if the pattern stopped matching anything.
    EXPECT_GT(checked, 0);
}

TEST(Resources, EverySectionAndCityHasItsPicturesAndMusic) {
    std::set<std::string> needed;
    for (const Puzzle& level : LoadLevels(AssetsFolder() / "GameData")) {
        const std::string& city = level.puzzleUpperLevel;
        // This city shares another's track, so no music is demanded under its own name.
        const std::string track = city == "NEW YORK" ? "SAN FRANCISCO" : city;
        // Written without endings, which works because the set holds each file both ways. Levels
        // of one section repeat the same names, and the set merges them.
        needed.insert({"Prefabs/" + level.puzzleLevel, "Thumbnails/" + level.puzzleLevel, "Cities/" + city,
                       "Stamps/" + city, "Buildings/" + city + "/4", "Sounds/bgmusics/" + track});
    }
    const auto built = BuiltResources();
    for (const auto& path : needed) EXPECT_TRUE(built.contains(path)) << path;
}

}  // namespace
}  // namespace dizava
