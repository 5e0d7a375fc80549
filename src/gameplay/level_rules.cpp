/*
 * Holds the rules of a level as functions that work only from their arguments and leave the levels
 * they read unchanged. They judge swiped words, add up points, measure the grid and the wheel, and
 * decide what a finished level brings. FindLevelWord serves both the judging and the point total,
 * and DecideLevelEnd advances the counters before it asks MilestoneReached about them.
 */
#include "gameplay/level_rules.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "gameplay/records/word_dictionary.hpp"

namespace dizava {

int FindLevelWord(const Puzzle& level, std::string_view word) {
    const auto found = std::ranges::find(level.PuzzleWords, word, &PuzzleWord::word);
    return found == level.PuzzleWords.end() ? -1 : static_cast<int>(found - level.PuzzleWords.begin());
}

WordKind JudgeWord(const Puzzle& level, std::span<const std::string> extras, const WordDictionary& dictionary,
                   std::string_view swiped) {
    // Level words are looked up before the dictionary, so they count even if the dictionary lacks
    // them.
    if (const int index = FindLevelWord(level, swiped); index >= 0) {
        return level.PuzzleWords[index].isFound ? WordKind::FoundLevelWord : WordKind::NewLevelWord;
    }
    if (!dictionary.Contains(swiped)) return WordKind::Wrong;
    return std::ranges::count(extras, swiped) > 0 ? WordKind::FoundExtraWord : WordKind::NewExtraWord;
}

int FoundWordCount(const Puzzle& level) {
    return static_cast<int>(std::ranges::count_if(level.PuzzleWords, &PuzzleWord::isFound));
}

namespace {

/// A word's letters in order, and a bit for each of them, by which most words are passed over at a glance.
struct SortedLetters {
    std::u32string letters;
    uint64_t bits = 0;

    explicit SortedLetters(std::string_view text) : letters(ToCodePoints(text)) {
        std::ranges::sort(letters);
        // Letters 64 code points apart share a bit, so the mask can rule a word out but cannot
        // prove that it fits.
        for (const char32_t letter : letters) bits |= uint64_t{1} << (letter % 64);
    }
    /// Whether these letters hold `word`'s, each as many times.
    bool Spell(const SortedLetters& word) const {
        // A bit that only the word has proves a missing letter. Whatever passes is settled by
        // includes, which needs both sides sorted and respects repeats: "aab" holds "ab" but not
        // "abb".
        return (word.bits & ~bits) == 0 && word.letters.size() <= letters.size() &&
               std::ranges::includes(letters, word.letters);
    }
};

}  // namespace

int64_t MostPointsOf(std::span<const Puzzle> levels, const WordDictionary& dictionary) {
    // Each word is sorted once here, as it is compared with every level below. The views must stay
    // valid until the function returns.
    std::vector<std::pair<std::string_view, SortedLetters>> words;
    dictionary.ForEachWord([&words](std::string_view word) {
        if (Length(word) >= 2) words.emplace_back(word, SortedLetters(word));
    });
    int64_t points = 0;
    for (const Puzzle& level : levels) {
        for (const PuzzleWord& word : level.PuzzleWords) points += Length(word.word);
        const SortedLetters wheel(level.LettersInPuzzle);
        // Level words are skipped because they were counted above. A wheel of CAT with the level
        // word CAT gives 3 points, and ACT and AT from the dictionary add 3 and 2, for 8 in all.
        for (const auto& [word, letters] : words)
            if (wheel.Spell(letters) && FindLevelWord(level, word) < 0)
                points += static_cast<int64_t>(letters.letters.size());
    }
    return points;
}

bool IsSpecialWord(const Puzzle& level, const PuzzleWord& word) {
    const int length = Length(word.word);
    // The first test recognises the level's last word, so the word has to be marked as found
    // before this is asked. A word that uses the whole wheel counts only from four letters up.
    return std::ranges::all_of(level.PuzzleWords, &PuzzleWord::isFound) || word.isBonusWord ||
           (length > 3 && length == Length(level.LettersInPuzzle));
}

float GridUnit(int rowCount, int columnCount, Vec2 area) {
    const int longest = std::max(rowCount, columnCount);
    // A cell is 10 units wide, with steps of 11 across and 12 down: 6 columns and 7 rows take 65
    // by 82, so an area of 650 by 820 gives a unit of 10. Grids whose longer side is 5, or 4 and
    // less, use fixed extents, so that cells stop growing on smaller grids.
    Vec2 units{11.f * columnCount - 1, 12.f * rowCount - 2};
    if (longest == 5) units = {54, 66};
    if (longest <= 4) units = {43, 52};
    return std::min(area.x / units.x, area.y / units.y);
}

WheelMeasures MeasureWheel(int letterCount, Vec2 area) {
    const float side = std::min(area.x, area.y);
    // Six letters on a side of 400 give buttons of 100 and a radius of 150, so the outer edge of a
    // button, 150 + 50, just reaches the border.
    const float buttonSize = side / (letterCount / 3.f + 2);
    return {buttonSize, (side - buttonSize) / 2};
}

Color ParseLevelColor(std::string text) {
    // Six characters without the sign are taken as bare digits, so "ff8800" is parsed as
    // "#ff8800".
    if (!text.starts_with('#') && text.size() == 6) text.insert(0, "#");
    return Color::Parse(text).value_or(colors::black);
}

bool IsDarkSection(std::string_view sectionKey) {
    static constexpr std::string_view dark[] = {
        "prague3",     "sydney1",  "sydney3",       "stockholm5", "mexicocity3", "london5",     "rome6",
        "cape5",       "toronto2", "moscow1",       "barcelona4", "copenhagen1", "copenhagen2", "copenhagen3",
        "copenhagen5", "madrid5",  "sanfrancisco5", "hanoi2",     "dubrovnik6",  "istanbul2",   "istanbul3",
        "buenos5",     "vienna2",  "vienna4",       "isfahan5",   "tokyo2",      "agra6",       "havana3",
        "havana5",     "newyork3", "washington1"};
    return std::ranges::count(dark, sectionKey) > 0;
}

SwipeDirection JudgeSwipe(Vec2 movement, float threshold) {
    if (movement.x > threshold && std::abs(movement.y) < movement.x) return SwipeDirection::Horizontal;
    // Downward movement has a negative y. With a threshold of 20, (10, -30) is vertical, while the
    // exact diagonal (30, -30) is neither.
    if (-movement.y > threshold && std::abs(movement.x) < -movement.y) return SwipeDirection::Vertical;
    return SwipeDirection::None;
}

Milestone MilestoneReached(int completed, int current, int recentlyStarted, int levelCount) {
    if (completed == levelCount && recentlyStarted == completed - 1) return Milestone::EndOfGame;
    // `recentlyStarted` is an index from 0 and `current` has already moved on, so the level just
    // finished is `current - 1`.
    if (completed != current || recentlyStarted != current - 1) return Milestone::None;
    // Tested before the section, so that a count divisible by both is a city.
    if (current % levelsPerCity == 0) return Milestone::City;
    return current % levelsPerSection == 0 ? Milestone::Section : Milestone::None;
}

LevelEnd DecideLevelEnd(const LevelEndFacts& facts) {
    LevelEnd end;
    // Indexes start at 0, so the newest level's index equals the number completed before it; the
    // counter from before the advance is needed here.
    end.firstCompletion = facts.levelIndex == facts.completed;
    end.advance = AdvanceLevel(facts.current, facts.completed, facts.levelCount);
    if (end.firstCompletion) {
        end.extraWordCoins = facts.extraWords;
        // Taking 1 off and adding it back makes a full section give its full length instead of 0.
        // With sections of 5, a count of 5 would give 5 and a count of 6 would give 1.
        end.sectionPosition = (end.advance.completed - 1) % levelsPerSection + 1;
        end.sectionGift = end.sectionPosition == levelsPerSection;
    }
    // A replay can leave the same numbers behind as a first completion, and would stamp its city again.
    if (facts.giftMode) {
        end.milestone = MilestoneReached(end.advance.completed, end.advance.current, facts.recentlyStarted,
                                         facts.levelCount);
    }
    return end;
}

int BonusCoinsOwed(const Puzzle& level, int wordIndex, std::span<const HintedLetter> hinted, bool giftMode) {
    const PuzzleWord& word = level.PuzzleWords.at(wordIndex);
    if (!word.isBonusWord || !giftMode) return 0;
    // Hints are compared by board cell, not by word, so a letter opened through a crossing word
    // counts too. A bonus word of five cells with one hint of its own and another at a crossing
    // pays 3.
    std::vector<CellPosition> opened;
    for (const HintedLetter& letter : hinted) {
        const std::vector<CellPosition> cells = CellsOf(level.PuzzleWords.at(letter.word));
        opened.push_back(cells.at(letter.position));
    }
    return static_cast<int>(std::ranges::count_if(
        CellsOf(word), [&](CellPosition cell) { return std::ranges::count(opened, cell) == 0; }));
}

}  // namespace dizava
