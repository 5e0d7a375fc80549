#pragma once

#include <optional>

#include "base/random.hpp"
#include "tools/core/word_lists.hpp"
#include "tools/maker/wheels.hpp"

namespace dizava::tools {

/// How large a level is. The bonus word is one of the words.
struct LevelSize {
    int letters, fewestWords, mostWords;
};

/// The game's curve of difficulty, by index in the level order.
LevelSize SizeOfLevel(int index);

/// Makes the wheels and grids of the game's levels in order. The same words and seed give the same levels.
class LevelMaker {
public:
    LevelMaker(std::vector<GridWord> words, uint64_t seed);

    /// A record without its names and colour. Throws when the words have run out.
    Puzzle NextLevel();

private:
    /// Words for a level, the base word first. The lower the cost, the better known and fresher they are.
    struct Choice {
        int wheel;
        std::vector<int> words;
        float cost;
    };
    struct WordHistory {
        int uses = 0;
        int lastLevel = -1000;
    };

    Puzzle ChooseLevel();
    std::vector<Choice> RankChoices(LevelSize size);
    std::optional<Choice> BestWordsOf(int wheel, LevelSize size);
    std::optional<Puzzle> Build(const Choice& choice);
    bool IsRested(int word) const;
    float Cost(int word) const;
    void Remember(const Puzzle& level);

    std::vector<GridWord> words_;
    std::vector<WordHistory> history_;
    std::vector<Wheel> unusedWheels_;
    Random random_;
    int index_ = 0;
};

}  // namespace dizava::tools
