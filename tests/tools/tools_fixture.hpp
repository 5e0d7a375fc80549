/*
 * Gives the tool tests a sample record and a fixture that works in a temporary folder. The folder
 * serves as both data and assets folder, so jobs started through Run read and write what Store,
 * Write and SetDictionary put there. Log lines are gathered in one string, which Run empties
 * before it starts.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/files.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "support/basics/folders.hpp"
#include "tools/command_line.hpp"
#include "tools/core/word_lists.hpp"

namespace dizava::tools {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A record whose first word lies across the top row, with the others as given.
inline Puzzle Level(const std::string& name, const std::string& baseWord,
                    std::vector<PuzzleWord> others = {}) {
    // The base word is put first whatever the others are. The grid stays 5 by 7, so most such
    // records have empty edges unless a test refits them.
    others.insert(others.begin(), {0, 0, baseWord, true});
    return {"ISTANBUL", "İSTANBUL", "istanbul1", 5, 7, "KULE " + name, baseWord, "d1495b", others, name};
}

/// Runs subcommands on folders of its own and collects their log.
class ToolsTest : public testing::Test {
protected:
    ToolsTest() {
        SetLogSink([this](LogLevel, std::string_view line) { log.append(line).append("\n"); });
        create_directories(Levels());
        create_directories(folder / "Config");
        SetDictionary({"KALEM", "KALE", "ELMA", "KEL"});
    }
    // The sink holds a pointer to this object and must go before the log string does.
    ~ToolsTest() override { SetLogSink({}); }

    int Run(Words arguments) {
        log.clear();
        arguments.insert(arguments.end(), {"--data-dir", folder.Path(), "--assets", folder.Path()});
        return RunCommandLine(arguments, {});
    }

    void SetDictionary(Words words) {
        for (std::string& word : words) word = R"({"key":")" + word + R"(","value":"1. Anlam."})";
        Write("Config/tdksozluk.json", R"({"items":[)" + Join(words, ",") + "]}");
    }

    std::filesystem::path Levels() const { return folder / "GameData"; }
    void Store(const Puzzle& record) {
        WriteFileAtomically(LevelPath(Levels(), record.name), SerializePuzzle(record));
    }
    // Loads without the checks, so a test can look at records that have faults.
    std::vector<Puzzle> Stored() const { return LoadLevelsUnchecked(Levels()); }
    void Write(const std::string& name, std::string_view text) { WriteFileAtomically(folder / name, text); }
    std::string Read(const std::string& name) const { return ReadFile(folder / name).value_or("(no file)"); }

    TempFolder folder;
    std::string log;
};

}  // namespace dizava::tools
