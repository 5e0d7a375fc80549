#pragma once

#include <functional>
#include <string>

#include "tools/core/word_lists.hpp"
#include "tools/core/workbench.hpp"

namespace dizava::tools {

/// A line of the validator's report, under the header of its test.
struct Finding {
    std::string test, line;

    auto operator<=>(const Finding&) const = default;
};
using Findings = std::vector<Finding>;

/// The findings as the report shows them: each test's header before its lines.
std::string AsReport(const Findings& findings);

/// The validator. Each test appends its header and its findings to `result`; no record is changed.
class PuzzleTester {
public:
    explicit PuzzleTester(Workbench& bench) : bench_(bench) {}

    /// The findings of every test of `Validate` on these records, with no report and no failure.
    Findings Check(Records records);

    /// The nine tests that every layout must pass, crossed or not.
    Steps RunAllTests();
    /// Those, the connectivity test, the test that the game can load the records and the test of their
    /// sizes. Any finding is a failure.
    Steps Validate();
    void RunMetaDataTest();

    Steps TestDuplicatePuzzles();
    Steps TestDuplicateWords();
    Steps TestIsFoundTrueWords();
    Steps TestWordContainsControlCharcter();
    Steps TestGererateGivenLetters();
    Steps TestDictionary();
    Steps TestPuzzlesIndependentLetter();
    Steps TestPuzzlesBonusWord();
    Steps TestPuzzlesMetaData();
    Steps TestPuzzleIndependentParts();
    Steps TestPuzzlesLoadable();
    Steps TestPuzzlesSize();

    // puzzle_tester_listings.cpp
    Steps PrintAllPuzlesWords(std::string filenameto);
    Steps PuzzleMetaDataInfos(std::string filenameto);
    Steps PuzzleMetaDataColorsInfos(std::string filenameto);
    /// The two dictionaries are named relative to the assets folder. The first meaning of a word is kept.
    Steps MergeDictionary(std::string first, std::string second, std::string filenameto);

    /// In level order.
    Records AllPuzzles;
    std::string result;

private:
    Steps RunNineTests();
    Steps RunEveryTest();
    Steps Report(std::string header, Words findings);
    Steps Report(std::string header, const std::function<Words(const Puzzle&)>& findingsOf);
    /// One finding for each record that has such words, listing them.
    Steps ReportWords(std::string header,
                      const std::function<bool(const Puzzle&, const PuzzleWord&)>& isFaulty);
    void LogResult();

    Workbench& bench_;
    Findings findings_;
    /// Whether the tests log what they count and compare, beside their report.
    bool logsDetails_ = true;
};

}  // namespace dizava::tools
