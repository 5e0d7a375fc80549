/*
 * Checks the real game data and the generator of such levels against the same grid rules. The grid
 * check rebuilds the letters cell by cell, reads the runs across, turns the grid over and reads
 * the runs down, then expects those runs to be exactly the level's words. The shipped levels must
 * also follow the order of the cities, take words from the grid word list and let a used word
 * rest, and the shipped dictionary is tested for its content.
 */
#include <map>

#include "gameplay/records/word_dictionary.hpp"
#include "tools/layout/grid_shapes.hpp"
#include "tools/maker/level_maker.hpp"
#include "tools/maker/tidy_grid.hpp"
#include "tools/tools_fixture.hpp"

// What the game's own levels promise beyond the validator's rules.
namespace dizava::tools {
namespace {

std::vector<Puzzle> ShippedLevels() {
    return LoadLevels(AssetsFolder() / "GameData");
}

std::vector<GridWord> GridWords() {
    return ParseGridWords(ReadFile(AssetsFolder() / "Config/grid-words.txt").value());
}

std::map<CellPosition, std::string> LettersOf(const Puzzle& level) {
    std::map<CellPosition, std::string> letters;
    // Letters are counted as characters and not bytes, since Turkish letters can take two. Where
    // words cross, the later one writes over the cell.
    for (const PuzzleWord& entry : level.PuzzleWords)
        for (int k = 0; const CellPosition cell : CellsOf(entry))
            letters[cell] = Substring(entry.word, k++, 1);
    return letters;
}

/// Every run of two or more adjacent letters in a row.
Words RunsAcross(const Puzzle& level) {
    auto letters = LettersOf(level);
    std::string text;
    // The column loop goes one past the edge, where no letter lies, so a space parts each row from
    // the next and a word ending at the right edge cannot join the row below. Empty cells become
    // spaces in the same way.
    for (int row = 0; row < level.rowCount; ++row)
        for (int column = 0; column <= level.columnCount; ++column)
            text += letters.try_emplace({row, column}, " ").first->second;
    Words runs = SplitAtAny(text, " ");
    std::erase_if(runs, [](const std::string& run) { return Length(run) < 2; });
    return runs;
}

void ExpectTidyGrid(const Puzzle& level) {
    EXPECT_LE(std::max(level.rowCount, level.columnCount), largestGridSide);
    Puzzle turned = level;
    // Refitting must change nothing, which shows that the grid has no spare edge.
    FitGridToWords(turned);
    EXPECT_EQ(turned, level);
    // A bonus word that touched another word would lengthen a run or make a new one.
    Transpose(turned);
    Words runs = RunsAcross(level);
    // With KALE across and KEL down from its K, the rows give KALE and the turned grid gives KEL;
    // the lone letters E, L, A, L and E are dropped as runs of one.
    std::ranges::copy(RunsAcross(turned), back_inserter(runs));
    EXPECT_THAT(runs, testing::UnorderedElementsAreArray(WordsOf(level)));
}

TEST(ShippedLevels, FollowTheCitiesAndOpenWithTheTutorial) {
    const auto levels = ShippedLevels();
    // Stops the test here on a wrong count, because the lines below index into the list.
    ASSERT_EQ(levels.size(), 648u);
    EXPECT_EQ(levels[0].LettersInPuzzle, "SÖZ");
    EXPECT_THAT(WordsOf(levels[0]), ElementsAre("SÖZ", "ÖZ"));
    std::string cities;
    for (size_t i = 0; i < levels.size(); i += levelsPerCity)
        cities += levels[i].puzzleUpperLevel + ":" + levels[i].puzzleLevel + " ";
    EXPECT_EQ(
        cities,
        "ISTANBUL:istanbul1 CAPPADOCIA:cappadocia1 PARIS:paris1 ROME:rome1 LONDON:london1 PRAGUE:prague1 "
        "MOSCOW:moscow1 GIZA:giza1 ARGA:agra1 TOKYO:tokyo1 BANGKOK:bangkok1 NEW YORK:newyork1 ");
}

TEST(ShippedLevels, HaveTidyGridsOfCommonRestedWordsThatTheWheelDoesNotGiveAway) {
    std::map<std::string, int> lastUse;
    // Starting at -10 lets a word's first use pass at index 0, as 0 - (-10) is 10.
    for (const GridWord& word : GridWords()) lastUse[word.text] = -10;
    for (int index = 0; const Puzzle& level : ShippedLevels()) {
        SCOPED_TRACE("level " + level.name);
        ExpectTidyGrid(level);
        EXPECT_EQ(Length(level.LettersInPuzzle), SizeOfLevel(index).letters);
        for (const std::string& word : WordsOf(level)) {
            ASSERT_TRUE(lastUse.contains(word)) << word << " is not a grid word";
            // The exchange returns the last index and stores this one. A word used at index 3 may
            // return at 9 but not at 8, and one used twice in a level gives 0 and fails.
            EXPECT_GT(index - std::exchange(lastUse[word], index), 5) << word;
            // The first level is exempt: its wheel reads SÖZ, which is itself one of its words.
            if (index > 0) EXPECT_THAT(level.LettersInPuzzle, Not(HasSubstr(word)));
        }
        ++index;
    }
}

TEST(LevelMaker, MakesTheSameTidyLevelsFromTheSameSeed) {
    // The twin is copied before any level is made, so both start from the same state and must stay
    // in step.
    LevelMaker maker(GridWords(), 7), twin = maker;
    for (int index = 0; index < 20; ++index) {
        const Puzzle level = maker.NextLevel();
        EXPECT_EQ(level, twin.NextLevel());
        EXPECT_EQ(Length(level.LettersInPuzzle), SizeOfLevel(index).letters);
        ExpectTidyGrid(level);
    }
    // A single word is enough for one level but not for a second, which must end in an exception.
    LevelMaker starved(ParseGridWords("KALE 5\n"), 7);
    starved.NextLevel();
    EXPECT_THROW(starved.NextLevel(), std::runtime_error);
}

TEST(ShippedDictionary, HasEverydaySensesAndNoObscenities) {
    const auto dictionary = WordDictionary::Load(AssetsFolder() / dictionaryResource);
    EXPECT_GE(dictionary.Size(), 20'000);
    for (const auto& [word, sense] : {std::pair{"AY", "uydusu"}, {"ELMA", "meyvesi"}, {"DÜNYA", "gezegen"}})
        EXPECT_THAT(std::string(dictionary.Meaning(word).value()),
                    testing::AllOf(HasSubstr(sense), HasSubstr("<br> 2. ")));
    EXPECT_THAT(std::string(dictionary.Meaning("KIZ").value()), Not(HasSubstr("insel")));
    // This list comes from the source tree, not from the assets folder; value() throws if it
    // cannot be read, so a missing list cannot pass as an empty one.
    for (const std::string& word :
         SplitAtAny(ReadFile(SourceFolder() / "assets/words/never.txt").value(), " \n"))
        EXPECT_FALSE(dictionary.Contains(word)) << word;
}

}  // namespace
}  // namespace dizava::tools
