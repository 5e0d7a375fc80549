/*
 * Runs the level tools by their command lines against a small set of stored levels, then checks
 * the exit code, the log, the written files and the levels themselves. Store and Write set the
 * scene, Run executes one command, and Stored and Read fetch what it left behind. Commands that
 * are meant to change levels are given --save.
 */
#include "tools/tools_fixture.hpp"

namespace dizava::tools {
namespace {

using Importer = ToolsTest;

TEST_F(Importer, NamesShufflesAndMarksTheLines) {
    Store(Level("1", "KALE"));
    // Ten equal lines, each with a stray comma and space at the end that must not count as another
    // word.
    Write("lines.txt", AsLines(Words(10, "KALEM, KEL ")));
    ASSERT_EQ(Run({"import", "lines.txt", "1", "ada,iri", "111111,222222", "paris", "PARIS", "PARİS",
                   "--save", "--keep-findings"}),
              0);
    Words described;
    const auto stored = Stored();
    // Skips the level stored beforehand. The import starts after level 1, so its ten lines become
    // levels 2 to 11.
    for (const Puzzle& level : std::span(stored).subspan(1)) {
        // The letters are shuffled on import, so only their sorted form can be compared.
        EXPECT_EQ(SortedLetters(level.LettersInPuzzle), SortedLetters("KALEM"));
        described.push_back(fmt::format("{} {} {} {} {}", level.name, level.puzzleName, level.puzzleLevel,
                                        level.LevelColor, WordListing(level)));
    }
    ASSERT_EQ(described.size(), 10u);
    EXPECT_EQ(described[0], "2 ADA 1 paris1 111111 KALEM, KEL, ");
    EXPECT_EQ(described[2], "4 ADA 3 paris1 111111 KALEM, (KEL), ");
    // A name covers nine levels: the tenth line starts the second name, its own numbering and the
    // second colour. The small i has to become the dotted Turkish capital.
    EXPECT_EQ(described[9], "11 İRİ 1 paris2 222222 KALEM, KEL, ");
}

TEST_F(Importer, RefusesBadInputAndChangesNothing) {
    Store(Level("1", "KALE"));
    Write("ten.txt", AsLines(Words(10, "KALEM,KEL")));
    Write("blank.txt", "KALEM\n,\n");
    Write("broken.json", R"({"puzzles":[{"row":1}]})");
    const std::pair<Words, const char*> cases[] = {
        {{"import"}, "from is empty"},
        {{"import", "ten.txt", "x"}, "start-index parse edemedi"},
        {{"import", "ten.txt", "0", "a"}, "colors is empty"},
        {{"import", "ten.txt", "0", "a,b", "111111", "k", "K", "K"}, "colors needs 2 entries"},
        {{"import", "blank.txt", "0", "a", "111111", "k", "K", "K"}, "level 2 holds no word"},
        {{"import", "ten.txt", "5", "a,b", "1,2", "k", "K", "K"}, "Level 2 would be missing"},
        {{"import-words"}, "words is empty"},
        {{"import-exchange", "broken.json"}, "broken.json"},
        {{"import-exchange", "absent.json"}, "absent.json"},
        {{"export-exchange", "x"}, "file-number must be a whole number"},
        {{"uncross", "--records", "1-2"}, "There is no level 2"},
    };
    // Takes each case by copy, since the table is constant and an argument is added.
    for (auto [arguments, message] : cases) {
        // With --save on every command, unchanged levels prove that the command was refused and
        // not merely run without saving.
        arguments.push_back("--save");
        EXPECT_EQ(Run(arguments), 1);
        EXPECT_THAT(log, HasSubstr(message));
        EXPECT_THAT(Stored(), ElementsAre(Level("1", "KALE")));
    }
}

TEST_F(Importer, MovesGridsThroughAnExchangeFile) {
    Store(Level("1", "ÖZ"));
    Store(Level("2", "KALE", {{0, 0, "KEL", false, true}}));
    // The first number names the file, and the second becomes the order number and part of the
    // puzzle's name.
    ASSERT_EQ(Run({"export-exchange", "3", "55", "--records", "1"}), 0);
    EXPECT_EQ(Read("3.json"),
              R"({"puzzles":[{"puzzleOrderNumber":55,"row":5,"column":7,"puzzleName":"Level_55",)"
              R"("LettersInPuzzle":"ÖZ","PuzzleWords":[{"startRow":0,"startColumn":0,"word":"ÖZ",)"
              R"("isHorizontal":true,"isBonusWord":false}]}]})");

    // The file keeps the order asked for, level 2 before level 1. Importing into record 1
    // therefore takes level 2's grid, while level 1 keeps its own name.
    ASSERT_EQ(Run({"export-exchange", "4", "--records", "2,1"}), 0);
    ASSERT_EQ(Run({"import-exchange", "4.json", "--records", "1", "--save", "--keep-findings"}), 0);
    EXPECT_EQ(Stored()[0].PuzzleWords, Stored()[1].PuzzleWords);
    EXPECT_EQ(Stored()[0].puzzleName, "KULE 1");
}

TEST_F(Importer, GivesOneCityItsNamesAndNoMore) {
    // At nine levels a name, 55 lines fill six names and begin the seventh. Six commas likewise
    // make seven empty colours, one for each name.
    Write("lines.txt", AsLines(Words(55, "KALEM")));
    ASSERT_EQ(Run({"import", "lines.txt", "0", "a,b,c,d,e,f,g", ",,,,,,", "k", "KEY", "name", "--save",
                   "--keep-findings"}),
              0);
    // The command does not run without a choice of records.
    EXPECT_EQ(Run({"name-as-bangkok"}), 1);
    ASSERT_EQ(Run({"name-as-bangkok", "--records", "1-54", "--save"}), 0);
    ASSERT_EQ(Run({"name-as-canal-city", "--records", "55", "--save"}), 0);
    const auto levels = Stored();
    EXPECT_EQ(levels[0].puzzleName, "ZÜMRÜT BUDHA TAPINAĞI 1");
    // Level 54 is the ninth of the sixth group, hence the 9 and the 6. Level 55 lies outside that
    // range and takes its name from the other command, while keeping the display text given at
    // import.
    EXPECT_THAT((Words{levels[53].puzzleName, levels[53].puzzleLevel, levels[53].LevelColor}),
                ElementsAre("FENERLERİN DANSI 9", "bangkok6", "d97118"));
    EXPECT_THAT((Words{levels[54].puzzleName, levels[54].puzzleUpperDisplay}),
                ElementsAre("BAZLİKA 1", "KEY"));
}

}  // namespace
}  // namespace dizava::tools
