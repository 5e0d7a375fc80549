#pragma once

#include <cstdint>
#include <span>

#include "base/color.hpp"
#include "base/geometry.hpp"
#include "gameplay/records/puzzle.hpp"
#include "progress/level_advance.hpp"

namespace dizava {

class WordDictionary;

enum class WordKind { NewLevelWord, FoundLevelWord, NewExtraWord, FoundExtraWord, Wrong };

/// The index of the first level word that is exactly `word`, or -1.
int FindLevelWord(const Puzzle& level, std::string_view word);
WordKind JudgeWord(const Puzzle& level, std::span<const std::string> extras, const WordDictionary& dictionary,
                   std::string_view swiped);
int FoundWordCount(const Puzzle& level);

/// The most points that these levels give when each is played once: for each level, the letters of all its
/// words and of every other dictionary word of two letters or more that its wheel spells.
int64_t MostPointsOf(std::span<const Puzzle> levels, const WordDictionary& dictionary);

/// Whether a word is praised whatever came before it.
bool IsSpecialWord(const Puzzle& level, const PuzzleWord& word);

/// A tenth of the side of a cell, for a grid that has to fit in `area`.
float GridUnit(int rowCount, int columnCount, Vec2 area);

struct WheelMeasures {
    float buttonSize, radius;
};
WheelMeasures MeasureWheel(int letterCount, Vec2 area);

/// Opaque black for a text that is no colour.
Color ParseLevelColor(std::string text);
/// Sections whose scenery is so bright that their cells are dark.
bool IsDarkSection(std::string_view sectionKey);

enum class SwipeDirection { None = 0, Horizontal = 1, Vertical = 2 };
/// Only swipes to the right and downwards count, and only those longer than `threshold`.
SwipeDirection JudgeSwipe(Vec2 movement, float threshold);

enum class Milestone { None, Section, City, EndOfGame };
/// What is celebrated between a finished level and the next; the counters have already advanced.
Milestone MilestoneReached(int completed, int current, int recentlyStarted, int levelCount);

/// The counters as they stand when a level's last word is found.
struct LevelEndFacts {
    /// The level's position in the level list, and the level being played.
    int levelIndex = 0, current = 0;
    int completed = 0, recentlyStarted = 0, levelCount = 0;
    int extraWords = 0;
    /// The level was the newest one when it started.
    bool giftMode = false;
};

/// What a level's end changes, decided before its finish panel shows any of it.
struct LevelEnd {
    /// The newest level, completed for the first time: it advances the section and pays for extra words.
    bool firstCompletion = false;
    LevelAdvance advance;
    int extraWordCoins = 0;
    /// How many levels of the newest section are completed, from 1; 0 on a replay.
    int sectionPosition = 0;
    /// The section is full, and its gift comes in place of the next button.
    bool sectionGift = false;
    /// What the way on to the next level celebrates.
    Milestone milestone = Milestone::None;

    bool operator==(const LevelEnd&) const = default;
};
LevelEnd DecideLevelEnd(const LevelEndFacts& facts);

/// A hint's cell: its word and its position in that word.
struct HintedLetter {
    int word = 0, position = 0;
};
/// The coins a word pays as it becomes found: one for each cell of a bonus word that no hint has opened, and
/// only on the first play of the newest level.
int BonusCoinsOwed(const Puzzle& level, int wordIndex, std::span<const HintedLetter> hinted, bool giftMode);

}  // namespace dizava
