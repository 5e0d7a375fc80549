/*
 * Starts from a city without faults, damages it in one way per case and compares the validator's
 * complete list of findings. The records go straight into a Toolbox's store, the validation job
 * runs on the bench until idle, and its headings are stripped from the result. A second test goes
 * through the command line instead and checks the exit codes.
 */
#include "tools/core/sections.hpp"
#include "tools/layout/grid_checks.hpp"
#include "tools/layout/grid_shapes.hpp"
#include "tools/toolbox.hpp"
#include "tools/tools_fixture.hpp"

namespace dizava::tools {
namespace {

using City = std::vector<Puzzle>;

/// A city that passes every test: KALE and KEL in each level, on wheels that differ in a spare letter.
City SoundCity() {
    City city;
    for (int i = 0; i < levelsPerCity; ++i) {
        Puzzle& level = city.emplace_back(Level(std::to_string(i + 1), "KALE", {{0, 0, "KEL"}}));
        // KALEM serves KALE, KEL and the bonus word ELMA. The added character changes with the
        // index, as wheels with the same letters in another order count as duplicates, which the
        // ELKA and LAKE case shows.
        level.LettersInPuzzle = "KALEM" + ToUtf8(U'а' + i);
        // Nine levels share a section: indexes 0 to 8 give paris1, and 9 starts paris2.
        PutInSection(level, {"PARIS", "PARİS", fmt::format("paris{}", i / 9 + 1), "KULE", "#112233"}, i);
        // Row 4 leaves row 3 empty below KEL, so the bonus word touches nothing.
        if (TakesBonusWord(i)) level.PuzzleWords.push_back({4, 0, "ELMA", true, true});
        // Fits the grid last, when all words are in place: 3 by 4, or 5 by 4 with a bonus word. An
        // empty edge would itself be a finding.
        FitGridToWords(level);
    }
    return city;
}

class Validator : public ToolsTest {
protected:
    Words Findings(const City& city) {
        Toolbox tools({folder.Path(), folder.Path(), Levels()}, 1);
        for (const Puzzle& level : city) tools.store.Put(level);
        tools.Select("");
        tools.bench.Start(tools.validator.Validate());
        tools.bench.RunUntilIdle();
        Words lines = SplitAtAny(tools.validator.result, "\n");
        std::erase_if(lines,
                      [](const auto& line) { return line.starts_with("<<") || line.starts_with("=="); });
        // The job must count as failed exactly when findings remain, which ties the bench's state
        // to the text.
        EXPECT_EQ(tools.bench.HasFailed(), !lines.empty());
        return lines;
    }
};

TEST_F(Validator, ReportsEachKindOfFault) {
    // Damage is given by index and findings by level number, so c[0] is reported as 1. One change
    // can be caught by more than one test, as with K L, which is listed twice. Several cases also
    // adjust the grid size so that no empty edge adds a finding of its own.
    const std::pair<std::function<void(City&)>, Words> cases[] = {
        {[](City&) {}, {}},
        {[](City& c) { c[0].LettersInPuzzle = "ELKA", c[2].LettersInPuzzle = "LAKE"; },
         {"1=>KALE", "3=>KALE"}},
        {[](City& c) {
             // Both KELs lie across, in rows 1 and 2 under KALE. The three rows stay filled and
             // connected, so the repeated word is the one finding.
             c[0].PuzzleWords.push_back({2, 0, "KEL", true}), c[0].PuzzleWords[1].isHorizontal = true,
                                                              c[0].PuzzleWords[1].startRow = 1;
         },
         {"1=>KEL"}},
        {[](City& c) { c[1].PuzzleWords[0].isFound = c[1].PuzzleWords[1].isFound = true; }, {"2=>KALE,KEL"}},
        {[](City& c) { c[0].PuzzleWords[1].word = "K L", c[0].LettersInPuzzle += " "; },
         {"1=>K L", "1=>K L"}},
        {[](City& c) { c[0].LettersInPuzzle = "KEL"; }, {"1=>KALE"}},
        {[](City& c) { c[0].PuzzleWords[1].word = "KAL"; }, {"1=>KAL"}},
        {[](City& c) { c[0].PuzzleWords.push_back({0, 0, "KALEM", true}), c[0].columnCount = 5; },
         {"1=>KALE has no independent cell", "1=>KALEM has no independent cell"}},
        {[](City& c) { c[7].PuzzleWords[1].isBonusWord = true; },
         {"8=> has bonus word but should not have "}},
        {[](City& c) { c[11].PuzzleWords.pop_back(), c[11].rowCount = 3; }, {"12=> has no bonus word"}},
        {[](City& c) { c[15].PuzzleWords[1].isBonusWord = true; }, {"16=> has more than one "}},
        {[](City& c) { c[11].PuzzleWords[2] = {0, 3, "ELMA", false, true}, c[11].rowCount = 4; },
         {"12=>ELMA is bonus word and has adjacent cell"}},
        {[](City& c) { c[5].puzzleUpperLevel = c[6].puzzleUpperDisplay = "ROME"; },
         {"PARIS has wrong upper level", "PARIS has wrong upper level display"}},
        {[](City& c) { c[9].LevelColor = "445566", c[10].puzzleLevel = "rome2", c[11].puzzleName = "ADA 3"; },
         {"18 has wrong color", "18 has wrong puzzle level", "18 has wrong puzzle name"}},
        {[](City& c) { c[0].puzzleLevel = "paris2", c[8].puzzleName = "KULE 8"; },
         {"1 has wrong level name number", "9 has wrong name number"}},
        {[](City& c) { c.resize(1), c[0].puzzleLevel = c[0].puzzleName = c[0].LevelColor = ""; },
         {"1 has wrong level name number", "1 has wrong name number", "1=> has no readable color"}},
        {[](City& c) { c[0].PuzzleWords[1].startRow = 2, c[0].rowCount = 5; },
         {"1 puzzle has independent parts "}},
        {[](City& c) { c[0].rowCount = 2; },
         {"1=>KEL lies outside the grid", "1=> KEL lies outside the grid"}},
        {[](City& c) { c[0].PuzzleWords.clear(); }, {"1=> it has no words"}},
        {[](City& c) { c.resize(2), c[1].name = "3"; }, {"2=> is missing"}},
        {[](City& c) { c[0].LettersInPuzzle = "KALEMSÖZLÜK"; },
         {"1=> has a wheel of 11 letters, not 3 to 7"}},
        {[](City& c) {
             c[0].LettersInPuzzle = "AL", c[0].PuzzleWords = {{0, 0, "AL", true}};
             // Without this the old 3 by 4 grid would have empty edges around the two letters of
             // AL. The word is also missing from the dictionary, hence the first finding.
             FitGridToWords(c[0]);
         },
         {"1=>AL", "1=> has a wheel of 2 letters, not 3 to 7"}},
        {[](City& c) { c[0].rowCount = 10, c[1].columnCount = 10; },
         {"1=> has a grid of 10 by 4, larger than 9 by 9", "1=> has an empty bottom row",
          "2=> has a grid of 3 by 10, larger than 9 by 9", "2=> has an empty right column"}},
        {[](City& c) { ShiftWords(c[0], 1, 1), ++c[0].rowCount, ++c[0].columnCount; },
         {"1=> has an empty top row", "1=> has an empty left column"}},
    };
    for (const auto& [damage, expected] : cases) {
        // A fresh city for each case keeps one damage from showing up in the next.
        City city = SoundCity();
        damage(city);
        EXPECT_EQ(Findings(city), expected);
    }
}

TEST_F(Validator, ExitsWithOneOnAFindingOrAMalformedRecord) {
    Store(Level("1", "KALE"));
    EXPECT_EQ(Run({"run-tests"}), 0);
    // All nine tests pass although KALE lies alone in the top row of a 5 by 7 grid: this command
    // does not fail on empty edges.
    EXPECT_EQ(std::ranges::count(Split(log, '\n'), "============== PASSED =============="), 9);

    Store(Level("2", "YOK"));
    EXPECT_EQ(Run({"validate", "--levels", Levels()}), 1);
    // The next heading follows directly after YOK, so it is the one word this test reports.
    EXPECT_THAT(log, HasSubstr("<<<<<<<<<<<< Test Dictionary >>>>>>>>>>>>\n2=>YOK\n<<<"));

    Write("GameData/2.json", "{");
    EXPECT_EQ(Run({"validate"}), 1);
    EXPECT_THAT(log, HasSubstr("2.json"));
    // An unknown option exits with 2, apart from the 1 of a finding or a record that cannot be
    // read.
    EXPECT_EQ(Run({"validate", "--nonsense"}), 2);
}

}  // namespace
}  // namespace dizava::tools
