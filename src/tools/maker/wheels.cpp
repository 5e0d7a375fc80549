/*
 * Reads the word list and groups its words into wheels, each a set of letters with the best-known
 * word that uses them all and the other words they spell. Letters are compared in sorted order,
 * which turns both anagrams and partial words into simple comparisons. A separate test tells
 * whether a given order of the letters shows a word on the ring.
 */
#include "tools/maker/wheels.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "base/text.hpp"
#include "tools/core/word_lists.hpp"

namespace dizava::tools {
namespace {

constexpr int fewestVotesOfBaseWord = 3;
/// Words of two letters only help out the small wheels, which spell little else.
constexpr int largestWheelWithShortWords = 4;

}  // namespace

std::vector<GridWord> ParseGridWords(std::string_view text) {
    std::vector<GridWord> words;
    for (const std::string& line : SplitAtAny(text, "\r\n")) {
        const Words fields = SplitAtAny(line, " ");
        const auto votes = fields.size() == 2 ? ParseInt(fields[1]) : std::nullopt;
        // One bad line rejects the whole list, so callers never get part of it.
        if (!votes) throw std::runtime_error("\"" + line + "\" is not a word followed by its votes");
        words.push_back({fields[0], Length(fields[0]), *votes});
    }
    return words;
}

std::vector<Wheel> FindWheels(const std::vector<GridWord>& words) {
    std::map<std::u32string, std::vector<int>> anagrams;
    // Words with the same letters share a key, and the map's sorted keys give the wheels a fixed
    // order.
    for (int index = 0; const GridWord& word : words) anagrams[SortedLetters(word.text)].push_back(index++);

    std::vector<Wheel> wheels;
    for (const auto& [letters, fullWords] : anagrams) {
        // Among anagrams with equal votes, the one listed first becomes the base word.
        Wheel wheel{std::ranges::max(fullWords, {}, [&](int word) { return words[word].votes; })};
        if (letters.size() < 3 || words[wheel.baseWord].votes < fewestVotesOfBaseWord) continue;
        const size_t shortest = letters.size() <= largestWheelWithShortWords ? 2 : 3;
        for (const auto& [part, partWords] : anagrams)
            if (part.size() >= shortest && std::ranges::includes(letters, part))
                wheel.otherWords.insert(wheel.otherWords.end(), partWords.begin(), partWords.end());
        std::erase(wheel.otherWords, wheel.baseWord);
        wheels.push_back(std::move(wheel));
    }
    return wheels;
}

bool SpellsInOrder(std::string_view wheel, std::string_view word) {
    const std::u32string letters = ToCodePoints(wheel), forwards = ToCodePoints(word);
    // Doubling the letters lets a match run past the end: the wheel LMAE becomes LMAELMAE, which
    // contains ELMA.
    const std::u32string round = letters + letters, backwards(forwards.rbegin(), forwards.rend());
    // Any two of three letters are neighbours, and any order of them runs round one way or the other.
    if (letters.size() == 3 && forwards.size() == 2) return letters.find(forwards) != letters.npos;
    // Words of three letters or fewer may still be read backwards.
    return round.find(forwards) != round.npos || (forwards.size() > 3 && round.find(backwards) != round.npos);
}

}  // namespace dizava::tools
