/*
 * Runs a fixed series of checks over `AllPuzzles` and gathers what they find twice, as report text
 * and as a list of findings. A test works out its findings when it is called; the coroutine it
 * returns adds them to both stores and then waits a frame. The stores are cleared at the start of
 * a run, and the public runs end by logging the report and failing the bench if anything was
 * found. `Check` does the same work on a separate tester, so this object's results stay as they
 * were.
 */
#include "tools/jobs/puzzle_tester.hpp"

#include <unicode/uchar.h>

#include <algorithm>
#include <map>

#include "base/color.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "gameplay/records/word_dictionary.hpp"
#include "tools/jobs/metadata_checks.hpp"
#include "tools/layout/grid_checks.hpp"

namespace dizava::tools {
namespace {

Words Listing(const Puzzle& record, const Words& words) {
    // No words means no finding at all, so callers can pass their list on without testing it.
    return words.empty() ? Words{} : Words{record.name + "=>" + Join(words, ",")};
}

Words BonusFindings(const Puzzle& record, int index) {
    const auto count = std::ranges::count_if(record.PuzzleWords, &PuzzleWord::isBonusWord);
    // The level's index decides whether a bonus word is due. The closer test of the word itself
    // runs only when there is exactly one.
    if (!TakesBonusWord(index))
        return count == 0 ? Words{} : Words{record.name + "=> has bonus word but should not have "};
    if (count == 0) return {record.name + "=> has no bonus word"};
    if (count > 1) return {record.name + "=> has more than one "};
    return TestBonusWord(record);
}

bool IsLevelColor(const std::string& text) {
    const std::string withSign = text.starts_with('#') ? text : "#" + text;
    // Six digits pass with or without the sign, as in "1A2B3C" and "#1A2B3C"; "#FFF" fails on its
    // length.
    return withSign.size() == 7 && Color::Parse(withSign);
}

}  // namespace

std::string AsReport(const Findings& findings) {
    std::string report;
    // A header is printed when it differs from the one before, so the findings of a test must
    // stand together or its header appears again.
    for (const std::string* test = nullptr; const auto& [header, line] : findings) {
        if (!test || *test != header) report += header + "\n";
        test = &header;
        report += line + "\n";
    }
    return report;
}

Steps PuzzleTester::RunAllTests() {
    co_yield RunNineTests();
    LogResult();
    LogInfo("Test End...");
}

Steps PuzzleTester::Validate() {
    co_yield RunEveryTest();
    LogResult();
    LogInfo("Test End...");
}

Findings PuzzleTester::Check(Records records) {
    PuzzleTester checker(bench_);
    // The checker gets its own list and its own findings, with detail logging off; only the bench
    // is shared.
    checker.AllPuzzles = std::move(records);
    checker.logsDetails_ = false;
    // The checks run to their end at once, without waiting for frames.
    Steps tests = checker.RunEveryTest();
    while (tests.Advance()) continue;
    return checker.findings_;
}

void PuzzleTester::RunMetaDataTest() {
    // `RunNineTests`, which clears the stores in the other runs, is not used here, so this must do
    // it.
    result.clear();
    findings_.clear();
    bench_.Start(TestPuzzlesMetaData());
    LogResult();
}

Steps PuzzleTester::RunEveryTest() {
    // This must come first, because it clears the stores and would wipe out the findings of the
    // three tests below.
    co_yield RunNineTests();
    co_yield TestPuzzleIndependentParts();
    co_yield TestPuzzlesLoadable();
    co_yield TestPuzzlesSize();
}

Steps PuzzleTester::RunNineTests() {
    if (logsDetails_) LogInfo("Test Starts...");
    result.clear();
    findings_.clear();
    co_yield TestDuplicatePuzzles();
    co_yield TestDuplicateWords();
    co_yield TestIsFoundTrueWords();
    co_yield TestWordContainsControlCharcter();
    co_yield TestGererateGivenLetters();
    co_yield TestDictionary();
    co_yield TestPuzzlesIndependentLetter();
    co_yield TestPuzzlesBonusWord();
    co_yield TestPuzzlesMetaData();
}

Steps PuzzleTester::TestDuplicatePuzzles() {
    std::map<std::u32string, int> uses;
    // Records count as duplicates when their letters match in any order: KALE and ELAK share one
    // key.
    for (const Puzzle* record : AllPuzzles) ++uses[SortedLetters(record->LettersInPuzzle)];
    return Report("<<<<<<<<<<<< Test Duplicate Puzzles >>>>>>>>>>>>", [&](const Puzzle& record) {
        if (uses[SortedLetters(record.LettersInPuzzle)] == 1) return Words{};
        // Each record of a duplicate group is reported. One without words passes a single empty
        // text, since an empty list would make `Listing` drop the finding.
        return Listing(record, {record.PuzzleWords.empty() ? "" : BaseWord(record)});
    });
}

Steps PuzzleTester::TestDuplicateWords() {
    return Report("<<<<<<<<<<<< Test Duplicate Words >>>>>>>>>>>>", [](const Puzzle& record) {
        const Words words = WordsOf(record);
        // A repeated word is listed once however often it occurs: KALE, ELA, KALE leaves just
        // KALE.
        Words repeated = Distinct(words);
        std::erase_if(repeated,
                      [&](const std::string& word) { return std::ranges::count(words, word) == 1; });
        return Listing(record, repeated);
    });
}

Steps PuzzleTester::TestIsFoundTrueWords() {
    return ReportWords("<<<<<<<<<<<< Test Found True Words >>>>>>>>>>>>",
                       [](const Puzzle&, const PuzzleWord& entry) { return entry.isFound; });
}

Steps PuzzleTester::TestWordContainsControlCharcter() {
    return ReportWords("<<<<<<<<<<<< Test Word Contains Invalid Charcter >>>>>>>>>>>>",
                       [](const Puzzle&, const PuzzleWord& entry) {
                           // The test works on code points, as a letter such as Ş takes several
                           // bytes in UTF-8. An empty word passes, because `all_of` holds for an
                           // empty range.
                           return !std::ranges::all_of(ToCodePoints(entry.word), u_isalpha);
                       });
}

Steps PuzzleTester::TestGererateGivenLetters() {
    return ReportWords("<<<<<<<<<<<< Test Generate Given Letters >>>>>>>>>>>>",
                       [](const Puzzle& record, const PuzzleWord& entry) {
                           return !isStringContainsOtherString(record.LettersInPuzzle, entry.word);
                       });
}

Steps PuzzleTester::TestDictionary() {
    const auto dictionary = WordDictionary::Load(bench_.assetsFolder / dictionaryResource);
    if (logsDetails_) LogInfo("{}", dictionary.Size());
    return Report("<<<<<<<<<<<< Test Dictionary >>>>>>>>>>>>", [&](const Puzzle& record) {
        Words findings;
        // Unlike the tests that use `Listing`, this gives a finding of its own for each unknown
        // word.
        for (const std::string& word : WordsOf(record))
            if (!dictionary.Contains(word)) findings.push_back(record.name + "=>" + word);
        return findings;
    });
}

Steps PuzzleTester::TestPuzzlesIndependentLetter() {
    return Report("<<<<<<<<<<<< Test Independent Letter >>>>>>>>>>>>", TestIndependentLetter);
}

Steps PuzzleTester::TestPuzzlesBonusWord() {
    // The counter follows the place in `AllPuzzles`, so it matches the level only while the list
    // is in level order and `Report` visits each record once, in turn.
    int index = 0;
    return Report("<<<<<<<<<<<< Test Bonus Word >>>>>>>>>>>>",
                  [&](const Puzzle& record) { return BonusFindings(record, index++); });
}

Steps PuzzleTester::TestPuzzlesMetaData() {
    return Report("<<<<<<<<<<<< Test Puzzle's MetaData >>>>>>>>>>>>",
                  MetaDataFindings(AllPuzzles, logsDetails_));
}

Steps PuzzleTester::TestPuzzleIndependentParts() {
    // Without the `tools::` prefix the name would mean this member function instead of the free
    // one.
    return Report("<<<<<<<<<<<< Test Puzzle Indepnedent Parts >>>>>>>>>>>>",
                  tools::TestPuzzleIndependentParts);
}

Steps PuzzleTester::TestPuzzlesLoadable() {
    Words findings;
    std::vector<Puzzle> levels;
    for (const Puzzle* record : AllPuzzles) {
        // The search for a gap takes the records by value in one vector, so they are copied here
        // along the way.
        levels.push_back(*record);
        if (const std::string fault = GridFault(*record); !fault.empty())
            findings.push_back(record->name + "=> " + fault);
        // Independent of the grid check, so one record can add two findings.
        if (!IsLevelColor(record->LevelColor)) findings.push_back(record->name + "=> has no readable color");
    }
    if (const std::string name = FirstMissingLevel(levels); !name.empty())
        findings.push_back(name + "=> is missing");
    return Report("<<<<<<<<<<<< Test Loadable Records >>>>>>>>>>>>", findings);
}

Steps PuzzleTester::TestPuzzlesSize() {
    return Report("<<<<<<<<<<<< Test Level Size >>>>>>>>>>>>", TestLevelSize);
}

Steps PuzzleTester::Report(std::string header, Words findings) {
    result += header + "\n";
    // The text has to be built before the loop below moves the lines away.
    result += findings.empty() ? "============== PASSED ==============\n" : AsLines(findings);
    for (std::string& line : findings) findings_.push_back({header, std::move(line)});
    co_yield NextFrame{};
}

// This is a plain function, not a coroutine: the records are all checked before it returns. That
// is why callers may capture their locals by reference and pass a temporary function. Made into a
// coroutine, it would use them after they are gone.
Steps PuzzleTester::Report(std::string header, const std::function<Words(const Puzzle&)>& findingsOf) {
    Words findings;
    for (const Puzzle* record : AllPuzzles) std::ranges::move(findingsOf(*record), back_inserter(findings));
    return Report(std::move(header), std::move(findings));
}

Steps PuzzleTester::ReportWords(std::string header,
                                const std::function<bool(const Puzzle&, const PuzzleWord&)>& isFaulty) {
    // The reference to `isFaulty` is good here for the same reason: the lambda is used up before
    // this call returns.
    return Report(std::move(header), [&](const Puzzle& record) {
        Words faulty;
        for (const PuzzleWord& entry : record.PuzzleWords)
            if (isFaulty(record, entry)) faulty.push_back(entry.word);
        return Listing(record, faulty);
    });
}

void PuzzleTester::LogResult() {
    // The whole report is logged before the bench is told of a failure, and also when all tests
    // passed.
    WriteLog(LogLevel::Info, result);
    if (!findings_.empty()) bench_.Fail(fmt::format("{} finding(s)", findings_.size()));
}

}  // namespace dizava::tools
