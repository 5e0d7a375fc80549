#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dizava::tools {

/// A word that may stand in a grid.
struct GridWord {
    std::string text;
    int length = 0;
    /// How widely it is known, from 0 to 5.
    int votes = 0;
};

/// A set of letters that one well-known word uses up. Words are given by their place in the list.
struct Wheel {
    int baseWord = 0;
    /// The other words that its letters spell.
    std::vector<int> otherWords;
};

/// Reads lines of the form "ELMA 5". Throws for any other line.
std::vector<GridWord> ParseGridWords(std::string_view text);

/// One wheel for each distinct set of three or more letters.
std::vector<Wheel> FindWheels(const std::vector<GridWord>& words);

/// Whether the wheel would give a word away by showing its letters in order.
bool SpellsInOrder(std::string_view wheel, std::string_view word);

}  // namespace dizava::tools
