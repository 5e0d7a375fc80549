/*
 * Builds the game's levels one after another from a word list. For each level after the first it
 * looks up a target size, scores the unused wheels with that many letters, and tries them from the
 * lowest cost up until one can be scrambled and laid out. A finished level is entered in the word
 * history and its wheel is struck off, which changes the costs for the levels that follow. The
 * result therefore depends on the levels made before and on the order of draws from one shared
 * random source.
 */
#include "tools/maker/level_maker.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/text.hpp"
#include "tools/layout/grid_checks.hpp"
#include "tools/maker/tidy_grid.hpp"

namespace dizava::tools {
namespace {

/// A word stays away for this many levels after each use.
constexpr int levelsOfRest = 5;

/// The swipe tutorial teaches exactly these words on exactly this wheel.
Puzzle TutorialLevel() {
    return {.rowCount = 2,
            .columnCount = 3,
            .LettersInPuzzle = "SÖZ",
            .PuzzleWords = {{0, 0, "SÖZ", true}, {0, 1, "ÖZ", false}}};
}

// The first bound that is not below the number decides: level 4 is past the bound 3 and gets the
// row of 6, three letters and exactly three words. The number has to lie from 1 to 54, as there is
// no row to read past the last bound.
LevelSize SizeInFirstCity(int number) {
    static constexpr std::pair<int, LevelSize> upTo[] = {{3, {3, 2, 2}},  {6, {3, 3, 3}},  {11, {4, 3, 3}},
                                                         {18, {4, 4, 4}}, {27, {5, 4, 4}}, {36, {5, 5, 5}},
                                                         {45, {6, 5, 5}}, {51, {6, 6, 6}}, {54, {7, 7, 7}}};
    return std::ranges::lower_bound(upTo, number, {}, &std::pair<int, LevelSize>::first)->second;
}

/// Removes and returns the shortest word of three or more letters, other than the base word.
std::string TakeBonusWord(Words& words) {
    // The key puts words under three letters last, so one of them is taken only when nothing
    // longer is there: lengths 2, 4 and 3 give (1, 2), (0, 4) and (0, 3), and the last of these
    // wins. At least one word has to follow the base word, which holds because no level size asks
    // for fewer than two.
    const auto bonus = std::ranges::min_element(words.begin() + 1, words.end(), {}, [](const auto& word) {
        return std::pair(Length(word) < 3, Length(word));
    });
    std::string taken = std::move(*bonus);
    words.erase(bonus);
    return taken;
}

// Shuffles the base word until none of the words can be read off the ring. After 100 failed
// shuffles it gives nothing, and ChooseLevel goes on to the next choice.
std::optional<std::string> ScrambledWheel(const Words& words, Random& random) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string wheel = ShuffledLetters(words.front(), random);
        if (std::ranges::none_of(words, [&](const auto& word) { return SpellsInOrder(wheel, word); }))
            return wheel;
    }
    return std::nullopt;
}

}  // namespace

LevelSize SizeOfLevel(int index) {
    if (index < levelsPerCity) return SizeInFirstCity(index + 1);
    // Each section opens with a breather and ends on its largest wheel.
    static constexpr int wheels[][levelsPerSection] = {
        {4, 5, 5, 6, 5, 6, 5, 6, 7}, {5, 5, 6, 6, 7, 5, 6, 6, 7}, {5, 6, 7, 6, 7, 5, 6, 7, 7}};
    const int city = index / levelsPerCity;
    const int stage = city < 4 ? 0 : city < 8 ? 1 : 2;
    const int letters = wheels[stage][index % levelsPerSection];
    // A wheel of seven letters in the last stage asks for 7 to 7 + min(3, 3) = 10 words; one of
    // four letters allows no extras, min(1, 0) = 0, and asks for exactly four.
    return {letters, letters, letters + std::min(stage + 1, letters - 4)};
}

// history_ and unusedWheels_ are built from words_, so words_ has to stay declared before them.
LevelMaker::LevelMaker(std::vector<GridWord> words, uint64_t seed)
    : words_(std::move(words)), history_(words_.size()), unusedWheels_(FindWheels(words_)), random_(seed) {}

Puzzle LevelMaker::NextLevel() {
    Puzzle level = index_ == 0 ? TutorialLevel() : ChooseLevel();
    // This comes before index_ goes up, because Remember stores index_ as the level of last use.
    // Names count from 1, indexes from 0.
    Remember(level);
    level.name = std::to_string(++index_);
    return level;
}

Puzzle LevelMaker::ChooseLevel() {
    for (const Choice& choice : RankChoices(SizeOfLevel(index_)))
        if (const auto level = Build(choice)) return *level;
    throw std::runtime_error(fmt::format("There are too few words to make level {}", index_ + 1));
}

std::vector<LevelMaker::Choice> LevelMaker::RankChoices(LevelSize size) {
    std::vector<Choice> choices;
    for (int wheel = 0; wheel < std::ssize(unusedWheels_); ++wheel)
        if (auto choice = BestWordsOf(wheel, size)) choices.push_back(std::move(*choice));
    // The wheel's place breaks ties, so equal costs sort the same way on each run.
    std::ranges::sort(choices, {}, [](const Choice& choice) { return std::pair(choice.cost, choice.wheel); });
    return choices;
}

std::optional<LevelMaker::Choice> LevelMaker::BestWordsOf(int wheel, LevelSize size) {
    const auto& [baseWord, otherWords] = unusedWheels_[wheel];
    if (words_[baseWord].length != size.letters || !IsRested(baseWord)) return std::nullopt;
    std::vector<std::pair<float, int>> costed;
    for (const int word : otherWords)
        if (IsRested(word)) costed.emplace_back(Cost(word), word);
    // The base word counts towards both limits, hence the 1 added here and the 1 taken off
    // mostWords. Sorting before the cut makes it drop the costliest words.
    if (std::ssize(costed) + 1 < size.fewestWords) return std::nullopt;
    std::ranges::sort(costed);
    costed.resize(std::min<size_t>(costed.size(), size.mostWords - 1));

    Choice choice{wheel, {baseWord}, Cost(baseWord)};
    for (const auto& [cost, word] : costed) {
        choice.words.push_back(word);
        choice.cost += cost;
    }
    // Fuller levels are preferred, and a little chance lets the seed matter.
    const auto count = static_cast<float>(choice.words.size());
    // Five words with an average cost of 1.0 come to 1.0 - 1.5 = -0.5, plus up to 0.4 by chance.
    choice.cost = choice.cost / count - 0.3f * count + random_.Range(0.f, 0.4f);
    return choice;
}

std::optional<Puzzle> LevelMaker::Build(const Choice& choice) {
    Words words;
    for (const int word : choice.words) words.push_back(words_[word].text);
    // The wheel is scrambled while the bonus word is still in the list, so it does not give that
    // word away either.
    const auto wheel = ScrambledWheel(words, random_);
    if (!wheel) return std::nullopt;
    const std::string bonusWord = TakesBonusWord(index_) ? TakeBonusWord(words) : "";
    auto level = LayOutTidily(words, bonusWord, random_);
    if (level) level->LettersInPuzzle = *wheel;
    return level;
}

bool LevelMaker::IsRested(int word) const {
    // A word used at index 3 is back at index 9, since 9 - 3 = 6 is above 5. An unused word has
    // -1000 as its last level and passes from the start.
    return index_ - history_[word].lastLevel > levelsOfRest;
}

// Past the first city, a word of four letters with 3 votes, used once ten levels ago, costs 1.6 +
// (0.4 + 4) - 1.6 = 4.4.
float LevelMaker::Cost(int word) const {
    const auto& [text, length, votes] = words_[word];
    const auto [uses, lastLevel] = history_[word];
    const float obscurity = static_cast<float>(5 - votes) * (index_ < levelsPerCity ? 2.f : 0.8f);
    const float staleness = 0.4f * static_cast<float>(uses) + (index_ - lastLevel <= 18 ? 4.f : 0.f);
    const bool isInfinitive = length >= 5 && (text.ends_with("MAK") || text.ends_with("MEK"));
    return obscurity + staleness + (isInfinitive ? 1.f : 0.f) - 0.4f * static_cast<float>(length);
}

void LevelMaker::Remember(const Puzzle& level) {
    for (const PuzzleWord& entry : level.PuzzleWords) {
        const auto word = std::ranges::find(words_, entry.word, &GridWord::text);
        if (word == words_.end()) continue;
        WordHistory& history = history_[word - words_.begin()];
        history = {history.uses + 1, index_};
    }
    // Wheels are matched by their letters and not by index, so the tutorial's fixed wheel is
    // struck off as well.
    const std::u32string letters = SortedLetters(level.LettersInPuzzle);
    std::erase_if(unusedWheels_,
                  [&](const Wheel& wheel) { return SortedLetters(words_[wheel.baseWord].text) == letters; });
}

}  // namespace dizava::tools
