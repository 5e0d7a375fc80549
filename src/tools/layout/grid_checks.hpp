#pragma once

#include "tools/core/word_lists.hpp"

/// Checks of one record's grid. Each gives its findings, one line an entry.
namespace dizava::tools {

/// Whether the level at this index of the level order has a bonus word: levels 12, 16, 20 and so on.
bool TakesBonusWord(int index);

/// Words that lie outside the grid or that other words would fill in completely.
Words TestIndependentLetter(const Puzzle& puzzle);
/// Bonus words that share a cell with another word.
Words TestBonusWord(const Puzzle& puzzle);
/// Whether the words, but for the bonus word, fall into groups that do not touch.
Words TestPuzzleIndependentParts(const Puzzle& puzzle);

}  // namespace dizava::tools
