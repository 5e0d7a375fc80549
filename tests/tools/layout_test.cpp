/*
 * Exercises the layout code in three ways: board functions called directly on small inputs, the
 * solve and check-edges jobs run through the command line on level files, and the authoring screen
 * driven on records held in a Toolbox's store. The command-line tests read the outcome back from
 * disk and from the captured log. Screen tests that start work let the bench run until idle before
 * they look at the preview's cells, the log or the saved files.
 */
#include "tools/layout/crossword_layout.hpp"
#include "tools/layout/grid_shapes.hpp"
#include "tools/toolbox.hpp"
#include "tools/tools_fixture.hpp"

namespace dizava::tools {
namespace {

Words WordsOfLengths(std::initializer_list<int> lengths) {
    Words words;
    for (const int length : lengths) words.emplace_back(length, 'A');
    return words;
}

std::string Growths(LayoutKind kind, int count) {
    std::string sizes;
    // Each size returned is the input of the next call, so the string records a chain of growth
    // from 5x6, with count used up as the loop counter.
    for (BoardSize size{5, 6}; count-- > 0;) {
        size = setBoardBounds(size, kind);
        sizes += fmt::format("{}x{} ", size.row, size.column);
    }
    return sizes;
}

TEST(Layout, SizesAndGrowsTheBoard) {
    EXPECT_EQ(initBoardBounds(WordsOfLengths({6, 5, 4, 4, 3})), (BoardSize{5, 6}));
    EXPECT_EQ(initBoardBounds(WordsOfLengths({7, 6, 6, 5, 5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 3})),
              (BoardSize{8, 9}));
    EXPECT_EQ(Growths(LayoutKind::First, 6), "6x6 6x7 7x7 7x8 8x8 8x9 ");
    // From 7x8 this kind adds a second column running, 7x9, and then alternates, staying one or
    // two columns wider than it is tall.
    EXPECT_EQ(Growths(LayoutKind::Again, 9), "6x6 6x7 7x7 7x8 7x9 8x9 8x10 9x10 9x11 ");
}

TEST(Layout, OffersOnlyStartsThatCrossAndTouchNothingElse) {
    WordBoard board({5, 8});
    // KALE fills (1,0) to (1,3) and KEL runs down from the shared K to (3,0). Downwards, ELMA can
    // cross the L from (0,2) or the E from (1,3), where its A lands in the last row; crossing the
    // A would need a start in row -2.
    board.placeWordHorizantally(U"KALE", {1, 0});
    board.placeWordVertically(U"KEL", {1, 0});
    EXPECT_THAT(board.getAllStartPoing(U"ELMA", false, false),
                ElementsAre(CellPosition{0, 2}, CellPosition{1, 3}));
    EXPECT_THAT(board.getAllStartPoing(U"ELMA", true, false),
                ElementsAre());  // beside KALE, or continuing it
    EXPECT_THAT(board.getAllStartPoing(U"AL", false, false),
                ElementsAre(CellPosition{0, 2}));  // not beside KEL
    // The U would fall on the E of KALE at (1,3), so the placement is refused through the return
    // value.
    EXPECT_FALSE(board.placeWordVertically(U"SU", {0, 3}));
}

TEST(Layout, UncrossesIntoOneOrTwoColumns) {
    Puzzle record;
    for (const std::string& word : WordsOfLengths({6, 3, 4, 3, 5, 3, 4}))
        record.PuzzleWords.push_back({9, 9, word});
    UncrossedPuzzle(record);
    std::string places = fmt::format("{}x{}", record.rowCount, record.columnCount);
    for (const PuzzleWord& word : record.PuzzleWords)
        places += fmt::format(" {},{}", word.startRow, word.startColumn);
    // Shorter words go first: 3, 3, 3 and 4 letters take rows 0 to 3 at column 0, then 4, 5 and 6
    // start at column 4, just past the longest on the left, which makes the width 4 + 6 = 10. The
    // word list keeps its own order.
    EXPECT_EQ(places, "4x10 2,4 0,0 3,0 1,0 1,4 2,0 0,4");

    record.PuzzleWords.pop_back();
    UncrossedPuzzle(record);
    EXPECT_EQ(std::pair(record.rowCount, record.columnCount), std::pair(6, 6));
}

using Generator = ToolsTest;

TEST_F(Generator, SolvesEachLineIntoItsRecordAndStoresOnlyOnRequest) {
    Store(Level("1", "ESKİ"));
    Store(Level("2", "ESKİ"));
    // The blank line uses up no record, so kalem,kel goes to record 2. The empty entry between the
    // two commas is dropped as well.
    Write("lines.txt", "kitap, tip ,, takip\r\n\nkalem,kel\n");
    EXPECT_EQ(Run({"solve", "lines.txt"}), 0);
    EXPECT_EQ(Stored()[0], Level("1", "ESKİ"));

    EXPECT_EQ(Run({"solve", "lines.txt", "--save", "--keep-findings"}), 0);
    EXPECT_THAT(log, HasSubstr("==============2/2=============="));
    const auto levels = LoadLevels(Levels());
    EXPECT_THAT(WordsOf(levels[0]), ElementsAre("KİTAP", "TAKİP", "TİP"));
    EXPECT_EQ(levels[1].LettersInPuzzle, "KALEM");
}

TEST_F(Generator, EndsWithAMessageAndLeavesTheRecord) {
    Store(Level("1", "ESKİ"));
    // KALE and SU share no letter to cross at. The last case gives two lines but there is one
    // record to receive them.
    const std::pair<const char*, const char*> cases[] = {{"kale,su", "cannot be interlocked: KALE, SU"},
                                                         {"", "words field can not be empty"},
                                                         {" , ", "Line 1 holds no word"},
                                                         {"kale\nelma", "puzzle is null"}};
    for (const auto& [lines, message] : cases) {
        Write("lines.txt", lines);
        EXPECT_EQ(Run({"solve", "lines.txt", "--save"}), 1);
        EXPECT_THAT(log, HasSubstr(message));
        EXPECT_EQ(Stored()[0], Level("1", "ESKİ"));
    }
}

TEST_F(Generator, TrimsOnlyTheLastRowAndColumn) {
    Puzzle record = Level("1", "KALE");
    // KALE now lies in row 1 of a 5 by 7 grid. The empty top row is reported but kept, and one row
    // and one column go from the far edges, leaving 4 by 6 although more empty ones remain.
    ShiftWords(record, 1, 0);
    Store(record);
    EXPECT_EQ(Run({"check-edges", "--save"}), 0);
    EXPECT_THAT(log,
                testing::StartsWith("1start row fazla\n1 end row fazla\n1 end column fazla\n bitti...\n"));
    EXPECT_EQ(std::pair(Stored()[0].rowCount, Stored()[0].columnCount), std::pair(4, 6));
}

class AuthoringScreen : public ToolsTest {
protected:
    AuthoringScreen() {
        // These records are put in the store and not written to disk, so Stored() finds nothing
        // until the store is saved.
        tools.store.Put(Level("1", "KALE", {{0, 0, "KEL"}}));
        tools.store.Put(Level("2", "KALEM", {{0, 0, "KEL"}, {0, 3, "ELMA"}}));
        tools.Select("");
    }

    Toolbox tools{{folder.Path(), folder.Path(), Levels()}, 1};
    LevelCreatorUI& screen = tools.screen;
};

TEST_F(AuthoringScreen, SizesItsCells) {
    // The side is a length divided by the cell count plus one half: 400 / 5.5, 1000 / 3.5, 500 /
    // 1.5 and 1000 / 3.5. In the second case the width decides although the height would give 240.
    EXPECT_NEAR(PreviewCellSide({600, 400}, 5, 4), 72.7273, 0.001);
    EXPECT_NEAR(PreviewCellSide({1000, 600}, 2, 3), 285.7143, 0.001);
    EXPECT_NEAR(PreviewCellSide({1100, 500}, 1, 3), 333.3333, 0.001);
    EXPECT_NEAR(PreviewCellSide({1000, 500}, 1, 3), 285.7143, 0.001);
}

TEST_F(AuthoringScreen, StepsThroughTheRecordsAndCountsReuse) {
    screen.ShowPuzzle();
    screen.NextPuzzle();
    screen.NextPuzzle();
    tools.bench.RunUntilIdle();
    // KEL counts 1 because the other record uses it too; the words found in this record alone
    // count 0.
    EXPECT_EQ(screen.infoText, "KALEM:0, KEL:1, ELMA:0, ");
    EXPECT_THAT(screen.GridCellObjects[1], ElementsAre("E", "", "", "L", "", "", ""));
}

TEST_F(AuthoringScreen, ShowsButDoesNotSaveAWordCutOffByAnEdit) {
    // This cuts the left column, so KALE shows as ALE. The word itself stays whole in the record,
    // which is why adding the column back below restores a record equal to the first.
    screen.EnBastanSatirSil();
    tools.bench.RunUntilIdle();
    EXPECT_THAT(screen.GridCellObjects[0], ElementsAre("A", "L", "E", "", "", ""));
    EXPECT_THROW(tools.store.Save(), std::runtime_error);
    EXPECT_THAT(Stored(), ElementsAre());

    screen.EnBasaSatirEkle();
    tools.store.Save();
    EXPECT_EQ(Stored()[0], Level("1", "KALE", {{0, 0, "KEL"}}));
    EXPECT_THAT(tools.store.Changed(), ElementsAre());
}

TEST_F(AuthoringScreen, SolvesAgainOnceAtATimeAndRecoversFromAFailure) {
    screen.puzzle->PuzzleWords[1].word = "SU";
    screen.SolveAgain();
    tools.bench.RunUntilIdle();
    EXPECT_THAT(log, HasSubstr("cannot be interlocked"));

    // The tests that go through Run get a fresh log from it; here it is emptied by hand so that
    // the search below sees the second attempt alone.
    log.clear();
    screen.puzzle->PuzzleWords[1].word = "ELA";
    screen.SolveAgain();
    screen.SolveAgain();
    tools.bench.RunUntilIdle();
    EXPECT_EQ(log.find("Start TRYING"), log.rfind("Start TRYING"));
    EXPECT_FALSE(screen.trying);
    EXPECT_EQ(GridFault(*screen.puzzle), "");
    EXPECT_EQ(std::ssize(screen.GridCellObjects), screen.puzzle->rowCount);
}

}  // namespace
}  // namespace dizava::tools
