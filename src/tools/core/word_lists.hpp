#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/core/record_store.hpp"

namespace dizava {
class Random;
}

namespace dizava::tools {

class Workbench;

using Words = std::vector<std::string>;

/// Splits at each of the characters in `separators` and drops empty entries.
Words SplitAtAny(std::string_view text, std::string_view separators);
/// The entries of one line of the form "A, B, C".
Words Items(std::string_view line);
/// Each entry followed by a line feed.
std::string AsLines(const Words& entries);
/// The first occurrence of each entry, in order.
Words Distinct(const Words& entries);
/// The distinct entries of `entries` that `unwanted` lacks.
Words Except(const Words& entries, const Words& unwanted);

/// The letters sorted by character code: equal for anagrams.
std::u32string SortedLetters(std::string_view word);
std::string ShuffledLetters(std::string_view letters, Random& random);
/// Whether `other` can be spelled from the letters of `s1`, each used at most once.
bool isStringContainsOtherString(std::string_view s1, std::string_view other);
/// The entries that can be spelled from `letters`, in order.
Words SpellableFrom(std::string_view letters, const Words& words);
/// The same joined by ", ", without the first entry that is `find` itself.
std::string FindWordsInArray(std::string_view find, const Words& words);

Words WordsOf(const Puzzle& record);
Words WordsOf(const Records& records);
/// The record's first word. Throws when it has none.
const std::string& BaseWord(const Puzzle& record);
/// "KALE, ELA, (ALE), ", with the bonus word in brackets.
std::string WordListing(const Puzzle& record);
/// The word listings of the records, one a line.
std::string WordListings(const Records& records);

enum class GapLog { Quiet, Verbose };
/// The distinct words that the game's dictionary lacks. `Verbose` logs each, and each repeated key.
Words DictionaryGaps(const Workbench& bench, const Words& words, GapLog log);

}  // namespace dizava::tools
