/*
 * Runs jobs with --save from the command line and checks what reaches the disk. Two stored records
 * are the baseline: a job that brings a new finding must exit with 1 and leave both as they were,
 * and the same job with --keep-findings must report the same finding and store its change. Other
 * tests cover a change that brings nothing new, inputs that cannot be read, and one command's help
 * text.
 */
#include "tools/tools_fixture.hpp"

// What the jobs that change records say before they store them, and what they say of files they cannot read.
namespace dizava::tools {
namespace {

class Saving : public ToolsTest {
protected:
    Saving() {
        // Replaces the dictionary written by the base class. ÖZ and DÖNÜŞTÜRMEK are listed so that
        // their cases turn on size and not on an unknown word.
        SetDictionary({"KALEM", "KALE", "ELMA", "KEL", "ÖZ", "DÖNÜŞTÜRMEK"});
        StoreBoth();
    }

    void StoreBoth() {
        Store(Level("1", "KALE"));
        Store(Level("2", "ELMA"));
    }
};

TEST_F(Saving, ReportsTheValidatorsFindingsAndStoresOnlyWhenAskedToKeepThem) {
    const std::string import[] = {"import", "lines.txt", "1", "ada", "d1495b", "paris", "PARIS", "PARİS"};
    // Each case holds the arguments, the text of lines.txt, the heading of the test that should
    // object, and its findings. Words are split at commas, so KALEM ELMA KEL and KALEM;ELMA;KEL
    // each arrive as one word with a bad character. The exchange file gives record 2 the KALE that
    // record 1 already has, so the finding names the unchanged record too.
    const std::tuple<Words, std::string, std::string, std::string> cases[] = {
        {{"import-words", "KALEM, KALEM, KEL"}, "", "Duplicate Words", "2=>KALEM"},
        {{"solve", "lines.txt"}, "XYZ", "Dictionary", "2=>XYZ"},
        {{"import-words", "K4LEM, KEL"}, "", "Word Contains Invalid Charcter", "2=>K4LEM"},
        {{"import-words", "KÂLEM, KEL"}, "", "Dictionary", "2=>KÂLEM"},
        {{"import-words", "ÖZ"}, "", "Level Size", "2=> has a wheel of 2 letters, not 3 to 7"},
        {{"solve", "lines.txt"},
         "DÖNÜŞTÜRMEK",
         "Level Size",
         "2=> has a wheel of 11 letters, not 3 to 7\n2=> has a grid of 10 by 11, larger than 9 by 9"},
        {{"solve", "lines.txt"}, "KALEM ELMA KEL", "Word Contains Invalid Charcter", "2=>KALEM ELMA KEL"},
        {{std::begin(import), std::end(import)},
         "KALEM;ELMA;KEL",
         "Word Contains Invalid Charcter",
         "2=>KALEM;ELMA;KEL"},
        {{"import-exchange", "1.json"}, "", "Duplicate Puzzles", "1=>KALE\n2=>KALE"},
    };
    Write("1.json", R"({"puzzles":[{"puzzleOrderNumber":1,"row":1,"column":4,"puzzleName":"Level_1",)"
                    R"("LettersInPuzzle":"ELAK","PuzzleWords":[{"startRow":0,"startColumn":0,"word":"KALE",)"
                    R"("isHorizontal":true,"isBonusWord":false}]}]})");
    // The binding is a copy, because the arguments grow in the loop while the table is const.
    for (auto [arguments, lines, test, lineFound] : cases) {
        const std::string finding = "<<<<<<<<<<<< Test " + test + " >>>>>>>>>>>>\n" + lineFound;
        SCOPED_TRACE(arguments.front() + " " + lines);
        Write("lines.txt", lines);
        arguments.insert(arguments.end(), {"--records", "2", "--save"});
        EXPECT_EQ(Run(arguments), 1);
        EXPECT_THAT(log, HasSubstr("fault(s) in the changed records:\n"));
        EXPECT_THAT(log, HasSubstr("\n" + finding));
        EXPECT_THAT(log, HasSubstr("Nothing was saved. Mend the records, or give --keep-findings"));
        EXPECT_THAT(Stored(), ElementsAre(Level("1", "KALE"), Level("2", "ELMA")));

        arguments.push_back("--keep-findings");
        EXPECT_EQ(Run(arguments), 0);
        EXPECT_THAT(log, HasSubstr("\n" + finding));
        EXPECT_THAT(log, HasSubstr("Saved 1 changed record(s)"));
        EXPECT_NE(Stored()[1], Level("2", "ELMA"));
        // Puts record 2 back; otherwise the next case would start from this one's result and its
        // check for untouched records would fail.
        StoreBoth();
    }
}

TEST_F(Saving, StoresWithoutAWordWhatBringsNoNewFinding) {
    // Level 2 has empty edges and a word that the dictionary lacks already; cutting one edge brings none.
    Store(Level("2", "ELMA", {{0, 0, "EL"}}));
    // EL reaches down to row 1, so the grid still has empty bottom rows when it goes from 5 rows
    // to 4. Findings the record had before do not stop the save.
    EXPECT_EQ(Run({"edit-grid", "cut-bottom", "--records", "2", "--save"}), 0);
    EXPECT_THAT(log, Not(HasSubstr("fault(s)")));
    EXPECT_EQ(Stored()[1].rowCount, 4);
}

TEST_F(Saving, NamesTheFileOrFolderAndWhatIsWrongWithIt) {
    Write("latin.txt",
          "KALEM, KEL\nK\xDD"
          "LE, KEL\n");
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 5 letters and 3 control bytes make 8.
    Write("binary.bin", std::string("KALEM\0\x01\x02", 8));
    const std::pair<Words, std::string> cases[] = {
        {{"validate", "--levels", folder / "absent"},
         "There is no level folder " + (folder / "absent").string()},
        {{"import", "latin.txt", "0", "a", "d1495b", "k", "K", "K"},
         (folder / "latin.txt").string() + ": line 2 holds bytes that are not UTF-8 text"},
        {{"solve", "binary.bin"}, (folder / "binary.bin").string() + ": line 1 holds a control character"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(Run(arguments), 1);
        EXPECT_THAT(log, HasSubstr(message));
    }
    EXPECT_THAT(Stored(), ElementsAre(Level("1", "KALE"), Level("2", "ELMA")));
}

TEST_F(Saving, SaysWhereTheExportsNumberingStarts) {
    // The help text is read from standard output, not from the log that the fixture collects.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run({"export-exchange", "--help"}), 0);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("without one, from 1"));
}

}  // namespace
}  // namespace dizava::tools
