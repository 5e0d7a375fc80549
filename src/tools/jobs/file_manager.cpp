/*
 * Turns raw word lists into lines for the generator, with each job reading its files, filtering in
 * memory and writing one result at the end. A job uses one JobFiles object for reading and
 * writing, because that object remembers a missing input until Write. The comparison job only
 * logs.
 */
#include "tools/jobs/file_manager.hpp"

#include <algorithm>
#include <set>

#include "base/log.hpp"
#include "base/text.hpp"
#include "tools/core/word_lists.hpp"

namespace dizava::tools {
namespace {

// Logs the path only for a file that exists; a missing one is left to the report of JobFiles.
std::string readFileIntoString(JobFiles& files, const std::string& name) {
    if (exists(files.PathOf(name))) LogInfo("filePath {}", files.PathOf(name).string());
    return files.readFileIntoString(name);
}

Words ReadLines(JobFiles& files, const std::string& name) {
    return SplitAtAny(readFileIntoString(files, name), "\n");
}

}  // namespace

Steps FileManager::MergeTwoFile(std::string first, std::string second, std::string filenameto) {
    JobFiles files(bench_);
    Words merged = ReadLines(files, first);
    std::ranges::move(ReadLines(files, second), back_inserter(merged));
    co_yield NextFrame{};
    // Duplicates go before the sort, so a word found in both lists is written once.
    merged = Distinct(merged);
    std::erase_if(merged, [](const std::string& word) { return Length(word) < 3 || Length(word) > 7; });
    std::ranges::sort(merged, AlphabeticallyBefore);
    co_yield NextFrame{};
    files.Write(filenameto, AsLines(merged));
    LogInfo("End...");
}

Steps FileManager::DeleteKesmeisatertiolanlarWords(std::string filenamefrom, std::string filenameto) {
    JobFiles files(bench_);
    // These letters take several bytes in UTF-8 and need a text replacement, while the apostrophe
    // is a single byte that std::erase can remove.
    std::string text = ReplaceAll(ReplaceAll(readFileIntoString(files, filenamefrom), "â", "a"), "î", "i");
    std::erase(text, '\'');
    co_yield NextFrame{};
    // Duplicates are dropped after the replacements, since these can make two spellings equal:
    // "kâr" and "kar" leave one line.
    files.Write(filenameto, AsLines(Distinct(SplitAtAny(text, "\n"))));
    LogInfo("End...");
}

Steps FileManager::Find4Words(std::string filenamefrom, std::string filenameto) {
    JobFiles files(bench_);
    const std::string output = WordsOfLengthFile(filenameto);
    Words words = ReadLines(files, filenamefrom);
    // The output name and this filter both read len before the first yield, so changing len
    // between frames cannot make them disagree.
    std::erase_if(words, [&](const std::string& word) { return Length(word) != len; });
    co_yield NextFrame{};
    files.Write(output, AsLines(words));
    LogInfo("End...");
}

void FileManager::CreateNewFile(const std::string& candidates, const std::string& filenamefrom,
                                const std::string& filenameto) {
    // The default source is the default output of Find4Words for the same len: with 4, "Word4.txt"
    // is read and "LListof4Word.txt" written.
    bench_.Start(FindWordsByLength(WordsOfLengthFile(filenamefrom), candidates,
                                   filenameto.empty() ? fmt::format("LListof{}Word.txt", len) : filenameto));
}

Steps FileManager::FindWordsByLength(std::string filenamefrom, std::string candidates,
                                     std::string filenameto) {
    LogInfo("Start...");
    JobFiles files(bench_);
    const Words bases = SplitAtAny(readFileIntoString(files, filenamefrom), "\r\n");
    const Words words = ReadLines(files, candidates);
    LogInfo("lines.Count :{}", bases.size());
    LogInfo("lines2.Count :{}", words.size());
    Words lines;
    for (std::set<std::u32string> handled; const std::string& base : bases) {
        // Anagrams have equal sorted letters, so insert fails for the second of them: after KALE,
        // LAKE is skipped.
        if (!handled.insert(SortedLetters(base)).second) continue;
        const Words spellable = SpellableFrom(base, words);
        LogInfo("{}", Join(spellable, ","));
        // A base without other words gets no line. The rest follow the layout that LevelCreator
        // reads: base word first, then commas.
        if (const std::string others = FindWordsInArray(base, spellable); !others.empty()) {
            LogInfo("{}=>{}", base, others);
            lines.push_back(base + ", " + others);
        }
    }
    files.Write(filenameto, AsLines(lines));
    LogInfo("End...");
    co_yield NextFrame{};
}

Steps FileManager::MergeTwoFileAndFind37Words(std::string first, std::string second) {
    JobFiles files(bench_);
    const Words list1 = ReadLines(files, first), list2 = ReadLines(files, second);
    co_yield NextFrame{};
    LogInfo("File 1 length :{}", list1.size());
    LogInfo("File 2 length :{}", list2.size());
    LogInfo("Diff length :{}", Except(list1, list2).size());
    for (const std::string& word : list1) {
        bool found = false;
        for (auto other = list2.begin(); other != list2.end() && !found; ++other) {
            // Pausing before each comparison keeps frames short but makes the job long: 100 words
            // with no match among 200 take 100 * 200 = 20,000 frames.
            co_yield NextFrame{};
            found = *other == word;
        }
        LogInfo("{}", found ? word + " == " + word : word);
        if (found) co_yield NextFrame{};
    }
    LogInfo("End...");
}

std::string FileManager::WordsOfLengthFile(const std::string& chosenName) const {
    return chosenName.empty() ? fmt::format("Word{}.txt", len) : chosenName;
}

}  // namespace dizava::tools
