#pragma once

#include <span>

#include "base/color.hpp"
#include "base/geometry.hpp"
#include "gameplay/records/puzzle.hpp"

namespace dizava {

class WordDictionary;

enum class WordKind { NewLevelWord, FoundLevelWord, NewExtraWord, FoundExtraWord, Wrong };

/// The index of the first level word that is exactly `word`, or -1.
int FindLevelWord(const Puzzle& level, std::string_view word);
WordKind JudgeWord(const Puzzle& level, std::span<const std::string> extras, const WordDictionary& dictionary,
                   std::string_view swiped);
int FoundWordCount(const Puzzle& level);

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

}  // namespace dizava
