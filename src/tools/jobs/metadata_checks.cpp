/*
 * Checks that the levels, taken in order, fall into cities and sections whose shared fields agree.
 * One pass compares a group when its last level is reached, and checks the numbers at the ends of
 * key and name against each level's index. Everything found goes as text into one list, so a level
 * out of order can cause findings.
 */
#include "tools/jobs/metadata_checks.hpp"

#include <algorithm>
#include <span>

#include "base/log.hpp"
#include "base/text.hpp"

namespace dizava::tools {
namespace {

using Group = std::span<Puzzle* const>;

std::string WithoutLast(int count, const std::string& text) {
    // The lower bound of 0 turns a text shorter than the count into an empty one.
    return Substring(text, 0, std::max(Length(text) - count, 0));
}

std::string SectionKeyStem(const Puzzle& record) {
    return WithoutLast(1, record.puzzleLevel);
}

/// Logs the values when they differ, if asked to.
bool Differ(Group group, const std::function<std::string(const Puzzle&)>& valueOf, bool logsValues) {
    Words values;
    for (const Puzzle* record : group) values.push_back(valueOf(*record));
    values = Distinct(values);
    if (values.size() > 1 && logsValues) LogInfo("{}", Join(values, ","));
    return values.size() > 1;
}

void CheckCity(Group city, bool logsValues, Words& findings) {
    // The first level's key names the city in both messages, even when that key is the one that
    // differs.
    const std::string& key = city.front()->puzzleUpperLevel;
    if (Differ(city, &Puzzle::puzzleUpperLevel, logsValues))
        findings.push_back(key + " has wrong upper level");
    if (Differ(city, &Puzzle::puzzleUpperDisplay, logsValues))
        findings.push_back(key + " has wrong upper level display");
}

void CheckSection(Group section, bool logsValues, Words& findings) {
    const std::string& name = section.back()->name;
    if (Differ(section, &Puzzle::LevelColor, logsValues)) findings.push_back(name + " has wrong color");
    if (Differ(section, SectionKeyStem, logsValues)) findings.push_back(name + " has wrong puzzle level");
    if (Differ(section, SectionTitle, logsValues)) findings.push_back(name + " has wrong puzzle name");
}

void CheckNumbers(const Puzzle& record, int index, Words& findings) {
    // If a city had 20 levels and a section 5, index 27 would give 27 % 20 = 7 and 7 / 5 + 1 = 2
    // for the key, and 27 % 5 + 1 = 3 for the name.
    if (!record.puzzleLevel.ends_with(std::to_string(index % levelsPerCity / levelsPerSection + 1)))
        findings.push_back(record.name + " has wrong level name number");
    if (!record.puzzleName.ends_with(std::to_string(index % levelsPerSection + 1)))
        findings.push_back(record.name + " has wrong name number");
}

}  // namespace

std::string SectionTitle(const Puzzle& record) {
    return WithoutLast(2, record.puzzleName);
}

Words MetaDataFindings(const Records& levels, bool logsValues) {
    Words findings;
    for (int index = 0; index < std::ssize(levels); ++index) {
        const Group soFar = Group(levels).first(index + 1);
        // Only full groups are compared; a city or section cut short by the end of the list is
        // not.
        if (soFar.size() % levelsPerCity == 0) CheckCity(soFar.last(levelsPerCity), logsValues, findings);
        if (soFar.size() % levelsPerSection == 0)
            CheckSection(soFar.last(levelsPerSection), logsValues, findings);
        CheckNumbers(*levels[index], index, findings);
    }
    return findings;
}

}  // namespace dizava::tools
