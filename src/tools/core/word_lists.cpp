#include "tools/core/word_lists.hpp"

#include <algorithm>
#include <unordered_set>

#include "base/log.hpp"
#include "base/text.hpp"
#include "gameplay/records/word_dictionary.hpp"
#include "tools/core/workbench.hpp"

namespace dizava::tools {

Words SplitAtAny(std::string_view text, std::string_view separators) {
    std::string uniform(text);
    for (const char separator : separators) std::ranges::replace(uniform, separator, separators.front());
    return Split(uniform, separators.front(), EmptyPieces::Drop);
}

Words Items(std::string_view line) {
    return SplitAtAny(ReplaceAll(line, ", ", "\n"), "\n");
}

std::string AsLines(const Words& entries) {
    return entries.empty() ? "" : Join(entries, "\n") + "\n";
}

Words Distinct(const Words& entries) {
    return Except(entries, {});
}

Words Except(const Words& entries, const Words& unwanted) {
    std::unordered_set<std::string_view> seen(unwanted.begin(), unwanted.end());
    Words kept;
    for (const std::string& entry : entries)
        if (seen.insert(entry).second) kept.push_back(entry);
    return kept;
}

std::u32string SortedLetters(std::string_view word) {
    std::u32string letters = ToCodePoints(word);
    std::ranges::sort(letters);
    return letters;
}

std::string ShuffledLetters(std::string_view letters, Random& random) {
    std::u32string shuffled = ToCodePoints(letters);
    random.Shuffle(shuffled);
    return ToUtf8(shuffled);
}

bool isStringContainsOtherString(std::string_view s1, std::string_view other) {
    return std::ranges::includes(SortedLetters(s1), SortedLetters(other));
}

Words SpellableFrom(std::string_view letters, const Words& words) {
    Words found;
    for (const std::string& word : words) {
        // A byte that the letters lack rules out nearly every word without decoding it.
        if (word.find_first_not_of(letters) == std::string::npos &&
            isStringContainsOtherString(letters, word))
            found.push_back(word);
    }
    return found;
}

std::string FindWordsInArray(std::string_view find, const Words& words) {
    Words found = SpellableFrom(find, words);
    if (const auto itself = std::ranges::find(found, find); itself != found.end()) found.erase(itself);
    return Join(found, ", ");
}

Words WordsOf(const Puzzle& record) {
    Words words;
    for (const PuzzleWord& entry : record.PuzzleWords) words.push_back(entry.word);
    return words;
}

Words WordsOf(const Records& records) {
    Words words;
    for (const Puzzle* record : records) std::ranges::move(WordsOf(*record), std::back_inserter(words));
    return words;
}

const std::string& BaseWord(const Puzzle& record) {
    if (record.PuzzleWords.empty()) throw std::runtime_error("Level " + record.name + " has no words");
    return record.PuzzleWords.front().word;
}

std::string WordListing(const Puzzle& record) {
    std::string listing;
    for (const PuzzleWord& entry : record.PuzzleWords)
        listing += (entry.isBonusWord ? "(" + entry.word + ")" : entry.word) + ", ";
    return listing;
}

std::string WordListings(const Records& records) {
    std::string listings;
    for (const Puzzle* record : records) listings += WordListing(*record) + "\n";
    return listings;
}

Words DictionaryGaps(const Workbench& bench, const Words& words, GapLog log) {
    const auto dictionary =
        WordDictionary::Load(bench.assetsFolder / dictionaryResource, [&](std::string_view key) {
            if (log == GapLog::Verbose) LogInfo("{} zaten var...", key);
        });
    Words gaps = Distinct(words);
    std::erase_if(gaps, [&](const std::string& word) { return dictionary.Contains(word); });
    if (log == GapLog::Verbose)
        for (const std::string& word : gaps) LogInfo("{} yok", word);
    return gaps;
}

}  // namespace dizava::tools
