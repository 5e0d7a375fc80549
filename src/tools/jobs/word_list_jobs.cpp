/*
 * Compares word files with the words of the loaded records and writes the differences, counts or
 * matches to new files. The jobs are coroutines that read their input whole, work on it in memory
 * and write their output at the end. Those that go record by record pass a function to
 * `WriteLinePerRecord`, which calls it, logs the lines and waits a frame after each record.
 * Several depend on the order of the records or of the input lines.
 */
#include <algorithm>

#include "base/log.hpp"
#include "base/text.hpp"
#include "tools/jobs/level_creator_ui.hpp"

namespace dizava::tools {
namespace {

std::string WordsAndExtras(const Puzzle& record, const Words& extras) {
    // The arrow is written even without extras, so the line is never empty and each record keeps
    // its line in the output.
    return Join(WordsOf(record), ", ") + " => " + Join(extras, ", ");
}

/// "3:KALE" for each item of the line, in alphabetical order of that whole text.
Words CountedItems(const std::string& line, const Words& recordWords) {
    Words entries;
    for (const std::string& word : Items(line))
        entries.push_back(fmt::format("{}:{}", std::ranges::count(recordWords, word), word));
    // The count stands first in the text, so it weighs in the order before the word does.
    std::ranges::sort(entries, AlphabeticallyBefore);
    return entries;
}

/// The words of the first line that starts with the base word.
Words BracketedWords(const std::string& baseWord, const Words& lines) {
    const auto line =
        std::ranges::find_if(lines, [&](const auto& each) { return each.starts_with(baseWord); });
    // Without a matching line the record simply has no extras.
    if (line == lines.end()) return {};
    LogInfo("{} start with {}", *line, baseWord);
    Words words;
    // Empty pieces are dropped, so "KALE,,ELA," gives KALE and ELA.
    for (const std::string& entry : Split(*line, ','))
        if (std::string word = Trim(entry); !word.empty()) words.push_back(std::move(word));
    return words;
}

}  // namespace

Steps LevelCreatorUI::DeleteWords(std::string removals, std::string filenamefrom, std::string filenameto) {
    LogInfo("Start...");
    JobFiles files(bench_);
    const Words removal = SplitAtAny(files.readFileIntoString(removals), "\r\n");
    const Words extended = SplitAtAny(files.readFileIntoString(filenamefrom), "\n");
    LogInfo("linesfromremovel.Count :{}", removal.size());
    LogInfo("linesof7letterword.Count :{}", extended.size());
    // Keeps the entries of the second file that do not occur in the first.
    const Words kept = Except(extended, removal);
    files.Write(filenameto, AsLines(kept));
    LogInfo("linesfromremovel.Count :{}", removal.size());
    LogInfo("diff.Count :{}", kept.size());
    LogInfo("End...");
    co_yield NextFrame{};
}

Steps LevelCreatorUI::FindWordsByLength(std::string filenamefrom, std::string candidates,
                                        std::string filenameto) {
    LogInfo("Start...");
    JobFiles files(bench_);
    const Words bases = SplitAtAny(files.readFileIntoString(filenamefrom), "\r\n");
    const Words words = SplitAtAny(files.readFileIntoString(candidates), "\n");
    LogInfo("lines.Count :{}", bases.size());
    LogInfo("lines2.Count :{}", words.size());
    Words lines;
    for (const std::string& base : bases) {
        // A base word with no match gets no line. `emplace_back` returns the stored line, so the
        // same text is logged.
        if (const std::string found = FindWordsInArray(base, words); !found.empty())
            WriteLog(LogLevel::Info, lines.emplace_back(base + ", " + found));
        // One base word is handled per frame, and the file is written only after the last one.
        co_yield NextFrame{};
    }
    files.Write(filenameto, AsLines(lines));
    LogInfo("End...");
    co_yield NextFrame{};
}

Steps LevelCreatorUI::CheckNewList(std::string filenamefrom, std::string filenameto,
                                   std::string withoutCounts) {
    LogInfo("Start...");
    const JobFiles files(bench_);
    // Taken once before the first wait, so all lines are counted against the same state of the
    // records.
    const Words recordWords = WordsOf(puzzles);
    // The pair "\r\n" must be replaced first; otherwise it would become two line feeds and add an
    // empty line. Empty lines inside the text stay as entries, so output lines match input lines
    // by position.
    Words lines =
        Split(ReplaceAll(ReplaceAll(files.ReadRequired(filenamefrom), "\r\n", "\n"), "\r", "\n"), '\n');
    // A line feed at the end of the file leaves an empty last piece, which is not a line.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    Words counted, bare;
    for (const std::string& line : lines) {
        Words entries = CountedItems(line, recordWords);
        counted.push_back(Join(entries, ","));
        // Cuts up to and including the first colon: "3:KALE" becomes "KALE". The count holds only
        // digits, so a colon in the word itself is kept. The order set by the counts stays.
        for (std::string& entry : entries) entry.erase(0, entry.find(':') + 1);
        bare.push_back(Join(entries, ","));
        co_yield NextFrame{};
    }
    files.Write(filenameto, AsLines(counted));
    files.Write(withoutCounts, AsLines(bare));
    LogInfo("end..");
}

Steps LevelCreatorUI::FormatTurkishWords(std::string filenamefrom, std::string filenameto) {
    LogInfo("Start...");
    JobFiles files(bench_);
    // The opening bracket turns into a comma so that the base word and the list become one row:
    // "kale [ela, lak]" ends as "KALE,ELA,LAK" once the next line has removed the rest.
    std::string text = ReplaceAll(ToUpper(files.readFileIntoString(filenamefrom)), "[", ",");
    // Going byte by byte is fine in UTF-8, where these two characters never form part of a longer
    // one.
    std::erase_if(text, [](char c) { return c == ']' || c == ' '; });
    WriteLog(LogLevel::Info, text);
    const Words lines = SplitAtAny(text, "\n");
    // The lambda refers to locals of this coroutine, which stay alive because it is suspended here
    // until the inner job ends.
    co_yield WriteLinePerRecord(files, filenameto, [&](const Puzzle& record) {
        const Words extras = Except(BracketedWords(BaseWord(record), lines), WordsOf(record));
        return Join(extras, ", ") + "==" + Join(WordsOf(record), ", ");
    });
    LogInfo("End...");
}

Steps LevelCreatorUI::FindOtherWords1(std::string filenamefrom, std::string filenameto) {
    LogInfo("Start...");
    JobFiles files(bench_);
    // Repeats are removed up front, so a word listed twice in the file is offered once.
    const Words all = Distinct(SplitAtAny(ToUpper(files.readFileIntoString(filenamefrom)), ",\n"));
    LogInfo("allwords count {}", all.size());
    co_yield WriteLinePerRecord(files, filenameto, [&](const Puzzle& record) {
        // The matches come back as one text, which `Items` splits again before the record's own
        // words are taken out.
        const std::string spellable = FindWordsInArray(BaseWord(record), all);
        LogInfo("all words {}", spellable);
        const Words extras = Except(Items(spellable), WordsOf(record));
        LogInfo("extra words :{}", Join(extras, ","));
        return WordsAndExtras(record, extras);
    });
    LogInfo("End...");
}

Steps LevelCreatorUI::FindOtherWords11(std::string filenamefrom, std::string filenameto) {
    // Not a coroutine itself: it hands over the names and returns the other job's steps.
    return FindOtherWords1(std::move(filenamefrom), std::move(filenameto));
}

Steps LevelCreatorUI::FindOtherWords(std::string filenamefrom, std::string filenameto) {
    LogInfo("Start...");
    JobFiles files(bench_);
    const Words lines = Split(files.readFileIntoString(filenamefrom), '\n');
    // Lines and records are paired by position, and the iterator below is advanced without a
    // check, so too short a file must be refused here. Surplus lines are ignored.
    if (lines.size() < puzzles.size())
        throw std::runtime_error(
            fmt::format("{} needs a line for each of {} records", filenamefrom, puzzles.size()));
    auto line = lines.begin();
    co_yield WriteLinePerRecord(files, filenameto, [&](const Puzzle& record) {
        // Each call uses up one line, so the function must be called exactly once per record, in
        // order.
        return WordsAndExtras(record, Except(Items(*line++), WordsOf(record)));
    });
    LogInfo("End...");
}

void LevelCreatorUI::SetExtraWords() {
    bench_.Start(FindOtherWords1("ikisehirtumzidadaler.txt", "ikisehirtumzidadalerout.txt"));
}

Steps LevelCreatorUI::FindWordNotIncludeDictionary(std::string filenameto) {
    LogInfo("Start...");
    JobFiles(bench_).Write(filenameto, Join(DictionaryGaps(bench_, WordsOf(puzzles), GapLog::Verbose), ","));
    LogInfo("End...");
    // With no wait in the body, this statement is what makes the function a coroutine.
    co_return;
}

void LevelCreatorUI::FindWordNotIncludeDictionaryUI() {
    bench_.Start(FindWordNotIncludeDictionary(recordGapsFile));
}

Steps LevelCreatorUI::FindWordNotIncludeDictionaryFromFile(std::string filenamefrom, std::string filenameto) {
    LogInfo("Start...");
    JobFiles files(bench_);
    const Words words = SplitAtAny(files.readFileIntoString(filenamefrom), ",\n");
    files.Write(filenameto, Join(DictionaryGaps(bench_, words, GapLog::Verbose), ","));
    LogInfo("End...");
    // Needed for the same reason as in the job above.
    co_return;
}

Steps LevelCreatorUI::Test1(std::string filenamefrom, std::string filenameto) {
    JobFiles files(bench_);
    // The listing that it reads ends with a line feed, which is no part of the last word.
    const Words all = SplitAtAny(files.readFileIntoString(filenamefrom), ",\n");
    co_yield WriteLinePerRecord(files, filenameto, [&](const Puzzle& record) {
        // The letters of the puzzle are the source here, not its base word. With no match the line
        // is empty and gets skipped; if the record already has all matches, a line such as "KALE:"
        // remains.
        const Words spellable = Items(FindWordsInArray(record.LettersInPuzzle, all));
        return spellable.empty() ? ""
                                 : BaseWord(record) + ":" + Join(Except(spellable, WordsOf(record)), ",");
    });
}

// The file access, the name and the function are taken by value because they must last across the
// frames.
Steps LevelCreatorUI::WriteLinePerRecord(JobFiles files, std::string filenameto,
                                         std::function<std::string(const Puzzle&)> lineOf) {
    Words lines;
    // Walks a copy of the list, so a change to `puzzles` between frames cannot upset the loop; the
    // records pointed to must still live.
    for (const Puzzle* record : Records(puzzles)) {
        // An empty text means no line, so output lines match records by position only if the
        // function never returns one.
        if (const std::string line = lineOf(*record); !line.empty())
            WriteLog(LogLevel::Info, lines.emplace_back(line));
        co_yield NextFrame{};
    }
    files.Write(filenameto, AsLines(lines));
}

}  // namespace dizava::tools
