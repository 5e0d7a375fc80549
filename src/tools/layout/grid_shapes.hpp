#pragma once

#include <optional>

#include "gameplay/records/puzzle.hpp"

/// Changes to where a record's words lie.
namespace dizava::tools {

/// The first and the last row and column that hold a letter.
struct UsedArea {
    CellPosition first, last;
};

/// Nothing for a record without letters.
std::optional<UsedArea> UsedAreaOf(const Puzzle& record);

void ShiftWords(Puzzle& record, int rows, int columns);
/// Makes the grid exactly as large as its words need.
void FitGridToWords(Puzzle& record);
/// Turns rows into columns.
void Transpose(Puzzle& record);

/// Lays every word across, shortest first: in one column, or in two from seven words on.
void UncrossedPuzzle(Puzzle& puzzle);

}  // namespace dizava::tools
