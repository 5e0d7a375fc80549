#pragma once

#include "tools/core/word_lists.hpp"

/// Checks of one record's grid. Each gives its findings, one line an entry.
namespace dizava::tools {

/// Larger grids make the letters too small on a phone.
inline constexpr int largestGridSide = 9;
/// The wheels of the game's levels; the dictionary has no longer words.
inline constexpr int fewestWheelLetters = 3, mostWheelLetters = 7;

/// Whether the level at this index of the level order has a bonus word: levels 12, 16, 20 and so on.
bool TakesBonusWord(int index);

/// Words that lie outside the grid or that other words would fill in completely.
Words TestIndependentLetter(const Puzzle& puzzle);
/// Bonus words that share a cell with another word.
Words TestBonusWord(const Puzzle& puzzle);
/// A wheel of too few or too many letters, a grid larger than the largest, and each empty edge row or column.
Words TestLevelSize(const Puzzle& puzzle);
/// Whether the words, but for the bonus word, fall into groups that do not touch.
Words TestPuzzleIndependentParts(const Puzzle& puzzle);

}  // namespace dizava::tools
