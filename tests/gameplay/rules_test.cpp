#include <gtest/gtest.h>

#include "gameplay/level_rules.hpp"
#include "gameplay/records/word_dictionary.hpp"
#include "meta/dictionary_controller.hpp"

namespace dizava {
namespace {

TEST(LevelRules, AWordIsJudgedByTheGridFirstAndThenByTheDictionary) {
    const Puzzle level{.PuzzleWords = {{.word = "KAL"}, {.word = "ELMA", .isFound = true}}};
    const WordDictionary dictionary(TDKSozluk{{{"KAL", ""}, {"ALEM", ""}, {"MAL", ""}}});
    const std::string extras[] = {"MAL"};
    const std::pair<const char*, WordKind> cases[] = {
        {"KAL", WordKind::NewLevelWord},  {"ELMA", WordKind::FoundLevelWord},
        {"ALEM", WordKind::NewExtraWord}, {"MAL", WordKind::FoundExtraWord},
        {"alem", WordKind::Wrong},        {"KM", WordKind::Wrong}};
    for (const auto& [word, kind] : cases)
        EXPECT_EQ(JudgeWord(level, extras, dictionary, word), kind) << word;
}

TEST(LevelRules, GridsAndWheelsAreSizedToTheirArea) {
    EXPECT_FLOAT_EQ(GridUnit(7, 4, {430, 9999}), 10);
    EXPECT_FLOAT_EQ(GridUnit(7, 4, {9999, 820}), 10);
    EXPECT_FLOAT_EQ(GridUnit(5, 3, {540, 9999}), 10);
    EXPECT_FLOAT_EQ(GridUnit(3, 3, {9999, 520}), 10);
    EXPECT_FLOAT_EQ(MeasureWheel(6, {800, 600}).buttonSize, 150);
    EXPECT_FLOAT_EQ(MeasureWheel(6, {800, 600}).radius, 225);
    EXPECT_EQ(ParseLevelColor("d1495b"), Color::Hex(0xD1495B));
    EXPECT_EQ(ParseLevelColor("pembe"), colors::black);
}

TEST(LevelRules, MilestonesNeedTheNewestLevelPlayedInThisRun) {
    const struct {
        int completed, current, recentlyStarted;
        Milestone expected;
    } cases[] = {{9, 9, 8, Milestone::Section}, {54, 54, 53, Milestone::City},
                 {10, 10, 9, Milestone::None},  {20, 9, 8, Milestone::None},
                 {9, 9, 9, Milestone::None},    {648, 0, 647, Milestone::EndOfGame},
                 {648, 1, 0, Milestone::None}};
    for (const auto& c : cases)
        EXPECT_EQ(MilestoneReached(c.completed, c.current, c.recentlyStarted, 648), c.expected) << c.current;
}

TEST(LevelRules, EachSenseOfAMeaningStartsAParagraph) {
    EXPECT_EQ(FormatMeaning("1. Öz.<br> 2. Söz. 3. Göz<br>son"), "1. Öz.\n\n2. Söz.\n\n3. Göz\nson");
}

}  // namespace
}  // namespace dizava
