/*
 * Runs the word list jobs on small files and compares the exact text they write. Three stored
 * records supply the words for jobs that count, list or export them. One test chains four jobs
 * through their default file names, another makes sure that a failed job leaves its output file
 * alone, and the last drives the PositionTester directly, without files.
 */
#include "tools/jobs/position_tester.hpp"
#include "tools/tools_fixture.hpp"

namespace dizava::tools {
namespace {

class WordLists : public ToolsTest {
protected:
    WordLists() {
        Store(Level("1", "KALEM", {{0, 0, "KEL"}}));
        // Stored between 1 and 2, and sorting before 2 as text, this record shows whether the
        // listings go by number. Its bonus word appears in brackets in them.
        Store(Level("10", "KİTAP", {{2, 0, "TAP", true, true}}));
        Store(Level("2", "KALE", {{0, 0, "KEL"}}));
    }
};

TEST_F(WordLists, EachJobWritesItsFile) {
    struct Case {
        Words arguments;
        const char *in, *other, *out;
    };
    // In the spell-lines case KALEM gives ELMA, KALE and LAMEK but not MELEK, which needs two Es,
    // and SU gives no line since nothing can be spelled from it. In count-uses, KEL scores 2
    // because records 1 and 2 hold it, and lower counts come first. Records asked for as 10,2 or
    // 2,1 are handled in that order. Several inputs end lines with \r\n, which must not reach the
    // output.
    const Case cases[] = {
        {{"delete-words", "other", "in"}, "ada\nkel\nada\nsu\n", "kel\r\n", "ada\nsu\n"},
        {{"spell-lines", "in", "other"},
         "KALEM\r\nSU\n",
         "ELMA\nKALEM\nMELEK\nKALE\nLAMEK\n",
         "KALEM, ELMA, KALE, LAMEK\n"},
        {{"count-uses", "in"}, "KEL, ÇAY, CAM, KEL\r\n\nTAP", "", "0:CAM,0:ÇAY,2:KEL,2:KEL\n\n1:TAP\n"},
        {{"extras-from-brackets", "in", "--records", "10,2"},
         "kitap [kitap, tap, tip]",
         "",
         "TİP==KİTAP, TAP\n==KALE, KEL\n"},
        {{"extras-from-words", "in", "--records", "1"}, "elma,kel\nsu\n", "", "KALEM, KEL => ELMA\n"},
        {{"extras-from-lines", "in", "--records", "1-2"},
         "KEL, ELMA\nELA",
         "",
         "KALEM, KEL => ELMA\nKALE, KEL => ELA\n"},
        {{"extras-from-levels", "in"}, "KEL,KALE\n", "", "KALEM:KALE\nKALE:\n"},
        {{"gaps-of-list", "in"}, "SU,KALE\r\nSU,kel", "", "SU,kel"},
        {{"gaps-of-file", "in"}, "SU,KALE\n", "", "SU"},
        {{"gaps-of-levels"}, "", "", "KİTAP,TAP"},
        {{"gaps-of-records", "--records", "1-2"}, "", "", ""},
        {{"merge-lists", "in", "other"}, "çay\nsu\nsekizlik\ndal", "dal\ncam\n", "cam\nçay\ndal\n"},
        {{"normalise-list", "in"}, "bâkî\nbaki\nali'ye\n", "", "baki\naliye\n"},
        {{"pick-length", "3", "in"}, "çığ\nkale\n", "", "çığ\n"},
        {{"anagram-lines", "4", "other", "in"}, "ELMA\nMELA\n", "ELMA\nMELA\nAL\n", "ELMA, MELA, AL\n"},
        {{"list-base-words"}, "", "", "KALEM\nKALE\nKİTAP\n"},
        {{"list-distinct-words"}, "", "", "KALEM,KEL,KALE,KİTAP,TAP\n"},
        {{"list-names", "--records", "10"}, "", "", "1. istanbul1 KULE 10\n"},
        {{"list-words", "--records", "10"}, "", "", "KİTAP, (TAP), \n"},
        {{"list-levels"}, "", "", "KALEM, KEL, \nKALE, KEL, \nKİTAP, (TAP), \n"},
        {{"list-sections"}, "", "", "ISTANBUL\n\tKULE\n"},
        {{"list-colors"}, "", "", "d1495b,\n"},
        {{"export-words", "--records", "2,1"}, "", "", "2 - KALE, KEL, \n1 - KALEM, KEL, \n"},
        {{"export-all-words"}, "", "", "1 - KALEM, KEL, \n2 - KALE, KEL, \n10 - KİTAP, (TAP), \n"},
        {{"merge-dictionaries", "in", "other"},
         R"({"items":[{"key":"B","value":"1"}]})",
         R"({"items":[{"key":"A","value":"2"},{"key":"B","value":"3"}]})",
         R"({"items":[{"key":"B","value":"1"},{"key":"A","value":"2"}]})"},
    };
    for (auto [arguments, in, other, out] : cases) {
        Write("in", in);
        Write("other", other);
        // The old text must be gone afterwards. It matters most where the expected output is
        // empty, since a job that wrote nothing would otherwise look right.
        Write("out", "stale");
        arguments.insert(arguments.end(), {"--to", "out"});
        EXPECT_EQ(Run(arguments), 0) << log;
        EXPECT_EQ(Read("out"), out) << arguments[0];
    }
    // Left by the count-uses case: the same words in the same order without their counts.
    EXPECT_EQ(Read("CheckedWithoutCount.txt"), "CAM,ÇAY,KEL,KEL\n\nTAP\n");

    // Out of the box it starts from the built dictionary and asks for the second.
    EXPECT_EQ(Run({"merge-dictionaries", "--second", "other"}), 0) << log;
    // With no second dictionary named, the job fails rather than copying the first.
    EXPECT_EQ(Run({"merge-dictionaries"}), 1);
    EXPECT_THAT(log, HasSubstr("Name two dictionaries to merge"));
}

TEST_F(WordLists, PreparationRunsAsAPipelineOnItsDefaultNames) {
    Write("tr1.txt", "kâle\nkel\n");
    Write("tr2.txt", "ela\nkel\n");
    // The order matters, as each job finds the previous one's output under its default name. An
    // assertion stops the chain at the first failure.
    for (const char* job : {"merge-lists", "normalise-list", "pick-length", "anagram-lines"})
        ASSERT_EQ(Run({job}), 0);
    // Normalising turns kâle into kale, the one word of four letters; ela and kel can be spelled
    // from it and follow on its line.
    EXPECT_EQ(Read("LListof4Word.txt"), "kale, ela, kel\n");
    EXPECT_EQ(Run({"compare-lists"}), 0);
    EXPECT_THAT(log, HasSubstr("Diff length :1\nkâle\nkel == kel\nEnd..."));
}

TEST_F(WordLists, AMissingInputFailsAndEmptiesNoOutput) {
    for (const char* job : {"delete-words", "spell-lines", "count-uses", "extras-from-brackets",
                            "extras-from-words", "extras-from-lines", "extras-from-levels", "gaps-of-list",
                            "gaps-of-file", "normalise-list", "pick-length", "anagram-lines"}) {
        // The file must survive, so a job may not open its output before its input has been read.
        Write("out", "precious");
        EXPECT_EQ(Run({job, "--from", "absent.txt", "--to", "out"}), 1) << job;
        EXPECT_THAT(log, HasSubstr("..." + (folder / "absent.txt").string())) << job;
        EXPECT_EQ(Read("out"), "precious") << job;
    }
}

TEST_F(WordLists, OverlayMovesBesideTheShopButtonInTwoSeconds) {
    PositionTester tester;
    tester.shopButton = {{840, 500}, {200, 90}};
    tester.MoveToShopButton();
    // Two steps add up to 3 seconds, past the end of the move, so the overlay must stop at its
    // target and not run beyond it.
    tester.Update(1.5f);
    tester.Update(1.5f);
    EXPECT_EQ(log, "(200.00, 90.00)\n");
    EXPECT_EQ(tester.OwnLabel(), "p :(740.00, 400.00, 0.00)lp :(100.00, 0.00, 0.00)lp :(1.25, 0.00, -10.00)");
}

}  // namespace
}  // namespace dizava::tools
