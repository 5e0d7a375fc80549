/*
 * Checks the rules of a level as plain functions, without launching the game. Most tests are
 * tables: each row holds the input and the expected result, and one loop runs them all and prints
 * the row's input or name on failure. The levels and dictionaries are tiny and built on the spot,
 * so each expected number can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "gameplay/level_rules.hpp"
#include "gameplay/records/word_dictionary.hpp"
#include "meta/dictionary_controller.hpp"

namespace dizava {
namespace {

TEST(LevelRules, AWordIsJudgedByTheGridFirstAndThenByTheDictionary) {
    // KAL stands in both the grid and the dictionary and must count as a level word. ELMA is in
    // the grid alone and still counts as found.
    const Puzzle level{.PuzzleWords = {{.word = "KAL"}, {.word = "ELMA", .isFound = true}}};
    const WordDictionary dictionary(TDKSozluk{{{"KAL", ""}, {"ALEM", ""}, {"MAL", ""}}});
    const std::string extras[] = {"MAL"};
    // The match is case-sensitive: ALEM is in the dictionary, so alem is wrong.
    const std::pair<const char*, WordKind> cases[] = {
        {"KAL", WordKind::NewLevelWord},  {"ELMA", WordKind::FoundLevelWord},
        {"ALEM", WordKind::NewExtraWord}, {"MAL", WordKind::FoundExtraWord},
        {"alem", WordKind::Wrong},        {"KM", WordKind::Wrong}};
    for (const auto& [word, kind] : cases)
        EXPECT_EQ(JudgeWord(level, extras, dictionary, word), kind) << word;
}

TEST(LevelRules, ALevelGivesAtMostItsWordsAndEveryOtherWordItsWheelSpells) {
    // A word scores its number of letters. KALA needs a second A and KELAM an M, which the wheel
    // KALE lacks, and the lower-case ela is not ELA. ALE and İÇ are missing here on purpose: grid
    // words count without the dictionary.
    const WordDictionary dictionary(TDKSozluk{{{"KALE", ""},
                                               {"ELA", ""},
                                               {"AL", ""},
                                               {"A", ""},
                                               {"KALA", ""},
                                               {"KELAM", ""},
                                               {"ela", ""},
                                               {"İT", ""},
                                               {"IT", ""}}});
    const Puzzle levels[] = {
        {.LettersInPuzzle = "KALE", .PuzzleWords = {{.word = "KALE"}, {.word = "ALE"}}},
        {.LettersInPuzzle = "İTÇ", .PuzzleWords = {{.word = "İÇ"}}},
    };
    const struct {
        // A view into the array above, which lets one row take the first level, the last, both or
        // none. Points add up over the levels, so both give 12 + 4.
        std::span<const Puzzle> levels;
        int64_t points;
    } cases[] = {
        // KALE and ALE, then ELA and AL: no word of one letter, nor one with a letter more than the wheel
        // has.
        {std::span(levels).first(1), 4 + 3 + 3 + 2},
        // İÇ, then İT, whose dotted İ is not the I of IT.
        {std::span(levels).last(1), 2 + 2},
        {levels, 12 + 4},
        {{}, 0},
    };
    for (const auto& [played, points] : cases) EXPECT_EQ(MostPointsOf(played, dictionary), points);
}

TEST(LevelRules, GridsAndWheelsAreSizedToTheirArea) {
    EXPECT_FLOAT_EQ(GridUnit(7, 4, {430, 9999}), 10);
    EXPECT_FLOAT_EQ(GridUnit(7, 4, {9999, 820}), 10);
    EXPECT_FLOAT_EQ(GridUnit(5, 3, {540, 9999}), 10);
    EXPECT_FLOAT_EQ(GridUnit(3, 3, {9999, 520}), 10);
    // The shorter side decides: 600 / 4 is a button of 150. The radius of 225 and half a button,
    // 75, make 300, which is half of that side.
    EXPECT_FLOAT_EQ(MeasureWheel(6, {800, 600}).buttonSize, 150);
    EXPECT_FLOAT_EQ(MeasureWheel(6, {800, 600}).radius, 225);
    EXPECT_EQ(ParseLevelColor("d1495b"), Color::Hex(0xD1495B));
    // Text that is not a colour code falls back to black.
    EXPECT_EQ(ParseLevelColor("pembe"), colors::black);
}

// A milestone needs the completed count to equal the current index and the level started last to
// be the one just before it. With 9, 9, 8 the ninth level was just finished; 20, 9, 8 is a replay,
// and in 9, 9, 9 the next level has already been started. 54 also fills a section, but the city
// outranks it. At the end of the game the current index has wrapped to 0, so that row is matched
// by 648 completed and 647 started.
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

// Fields left out of a row keep their defaults, so a replay expects no coins, no gift and no
// milestone. The pair in advance is the next current index and the completed count. The position
// in the section is the index modulo 9, plus 1: index 8 gives 9 and index 9 gives 1. After the
// last level the current index returns to 0 while the count stays at 648, also when that level is
// replayed. In the final row the count has already moved on to 12, so finishing index 8 is no
// first completion and its three extra words are not paid.
TEST(LevelRules, TheEndOfALevelIsDecidedFromTheCountersAlone) {
    constexpr int all = 648;
    const struct {
        const char* what;
        LevelEndFacts facts;
        LevelEnd expected;
    } cases[] = {
        {"the newest level, mid-section",
         {.levelIndex = 3,
          .current = 3,
          .completed = 3,
          .recentlyStarted = 3,
          .levelCount = all,
          .extraWords = 2,
          .giftMode = true},
         {.firstCompletion = true, .advance = {4, 4}, .extraWordCoins = 2, .sectionPosition = 4}},
        {"the one that fills its section",
         {.levelIndex = 8,
          .current = 8,
          .completed = 8,
          .recentlyStarted = 8,
          .levelCount = all,
          .giftMode = true},
         {.firstCompletion = true,
          .advance = {9, 9},
          .sectionPosition = 9,
          .sectionGift = true,
          .milestone = Milestone::Section}},
        {"the one that ends a city",
         {.levelIndex = 53,
          .current = 53,
          .completed = 53,
          .recentlyStarted = 53,
          .levelCount = all,
          .giftMode = true},
         {.firstCompletion = true,
          .advance = {54, 54},
          .sectionPosition = 9,
          .sectionGift = true,
          .milestone = Milestone::City}},
        {"the first of a section",
         {.levelIndex = 9,
          .current = 9,
          .completed = 9,
          .recentlyStarted = 9,
          .levelCount = all,
          .giftMode = true},
         {.firstCompletion = true, .advance = {10, 10}, .sectionPosition = 1}},
        {"a replay pays nothing and leaves the count",
         {.levelIndex = 8,
          .current = 8,
          .completed = 20,
          .recentlyStarted = 20,
          .levelCount = all,
          .extraWords = 5},
         {.advance = {9, 20}}},
        {"the last level",
         {.levelIndex = all - 1,
          .current = all - 1,
          .completed = all - 1,
          .recentlyStarted = all - 1,
          .levelCount = all,
          .extraWords = 1,
          .giftMode = true},
         {.firstCompletion = true,
          .advance = {0, all},
          .extraWordCoins = 1,
          .sectionPosition = 9,
          .sectionGift = true,
          .milestone = Milestone::EndOfGame}},
        {"the last level replayed",
         {.levelIndex = all - 1,
          .current = all - 1,
          .completed = all,
          .recentlyStarted = all - 1,
          .levelCount = all},
         {.advance = {0, all}}},
        {"the newest level, counted elsewhere while it was played",
         {.levelIndex = 8,
          .current = 8,
          .completed = 12,
          .recentlyStarted = 8,
          .levelCount = all,
          .extraWords = 3,
          .giftMode = true},
         {.advance = {9, 12}}},
    };
    for (const auto& c : cases) {
        const LevelEnd end = DecideLevelEnd(c.facts);
        EXPECT_EQ(end, c.expected) << c.what;
        // Holds the two functions to the same answer, so that a change to one of them alone is
        // noticed.
        EXPECT_EQ(end.advance, AdvanceLevel(c.facts.current, c.facts.completed, c.facts.levelCount))
            << c.what;
    }
}

TEST(LevelRules, ABonusWordPaysForEachCellThatNoHintOpened) {
    // BAL across the top; ARI down from its A, which crosses it.
    const Puzzle level{
        .PuzzleWords = {{.startRow = 0, .startColumn = 0, .word = "BAL", .isHorizontal = true},
                        {.startRow = 0, .startColumn = 1, .word = "ARI", .isBonusWord = true}}};
    const std::vector<HintedLetter> none;
    // Each pair is the word's index and the letter's index in it, so this is the last letter of
    // ARI.
    const std::vector<HintedLetter> own{{1, 2}};
    const std::vector<HintedLetter> crossing{{0, 1}};  // the shared A, opened as a letter of BAL
    const std::vector<HintedLetter> elsewhere{{0, 0}, {0, 2}};
    const struct {
        int word;
        const std::vector<HintedLetter>& hinted;
        bool giftMode;
        // ARI has three cells, and each one opened by a hint takes off one coin. The shared A
        // counts although it was opened through BAL, while B and L lie outside ARI and change
        // nothing. Without gift mode, or for a word that is no bonus word, nothing is owed.
        int expected;
    } cases[] = {{1, none, true, 3},      {1, own, true, 2},   {1, crossing, true, 2},
                 {1, elsewhere, true, 3}, {1, none, false, 0}, {0, none, true, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(BonusCoinsOwed(level, c.word, c.hinted, c.giftMode), c.expected)
            << c.word << " " << c.hinted.size() << " " << c.giftMode;
}

TEST(LevelRules, EachSenseOfAMeaningStartsAParagraph) {
    // A numbered sense gets one blank line before it whether a line break or just a space precedes
    // it. A break before other text stays a single new line.
    EXPECT_EQ(FormatMeaning("1. Öz.<br> 2. Söz. 3. Göz<br>son"), "1. Öz.\n\n2. Söz.\n\n3. Göz\nson");
}

}  // namespace
}  // namespace dizava
