/*
 * Gives the gameplay tests their level, their words and their gestures. OpenLevel picks the level
 * and must come first for BonusWord, which relies on a bonus word being there. The lookups read
 * the live grid and level through LevelManager's singleton, so they answer for whatever level is
 * open at the time of the call.
 */
#include "gameplay/level_test.hpp"

#include "engine/layouts.hpp"
#include "gameplay/level_rules.hpp"
#include "meta/dictionary_controller.hpp"

namespace dizava {

void LevelTest::OpenLevel(int coins) {
    const std::vector<Puzzle> levels = LoadLevels(AssetsFolder() / "GameData");
    // Searches upwards from index 60. If no later level had a bonus word, at() would throw instead
    // of reading past the end.
    for (levelIndex = 60; std::ranges::none_of(levels.at(levelIndex).PuzzleWords, &PuzzleWord::isBonusWord);)
        ++levelIndex;
    options.prepare = [] {
        for (const char* key : {"FreeMultiHintCount", "FreePickUpHintCount"}) Prefs().SetInt(key, 0);
    };
    LaunchAfter(levelIndex, coins);
    Play().ReachLevel();
}

// Launch, unlike LaunchAfter in OpenLevel, sets no progress, so the new run starts from what the
// last one stored.
void LevelTest::Restart() {
    Launch();
    Play().ReachLevel();
}

GridCellController& LevelTest::CellAt(CellPosition position) {
    // Cells are children in row order: with 7 columns, row 2 and column 3 is child 2 * 7 + 3 = 17.
    return *LevelManager::instance->glg->node.Child(position.row * Level().columnCount + position.column)
                .Get<GridCellController>();
}

int LevelTest::ShownLetters() {
    return static_cast<int>(
        std::ranges::count_if(LevelManager::instance->glg->node.Children(),
                              [](const Node* cell) { return cell->Get<GridCellController>()->IsShown(); }));
}

const PuzzleWord& LevelTest::BonusWord() {
    return *std::ranges::find_if(Level().PuzzleWords, &PuzzleWord::isBonusWord);
}

std::pair<PuzzleWord, PuzzleWord> LevelTest::Crossing() {
    for (const PuzzleWord& first : Level().PuzzleWords) {
        for (const PuzzleWord& second : Level().PuzzleWords) {
            // Kept in a variable because the search returns an iterator into it. The cells of the
            // second word are needed only during the call.
            const std::vector<CellPosition> cells = CellsOf(first);
            if (first != second && std::ranges::find_first_of(cells, CellsOf(second)) != cells.end())
                return {first, second};
        }
    }
    throw std::logic_error("no words cross");
}

std::string LevelTest::ExtraWord() {
    std::vector<std::string> letters = Letters(Level().LettersInPuzzle);
    // next_permutation reports the end when it wraps round to sorted order, so starting anywhere
    // else would skip arrangements. From A, K, L the loop tries AK, AKL, AL, ALK and so on.
    std::ranges::sort(letters);
    do {
        for (size_t length = 2; length <= letters.size(); ++length) {
            const std::string word = Join(std::span(letters).first(length), "");
            // The list of found extra words is passed empty, so the same word comes back even
            // after it has been swiped.
            if (JudgeWord(Level(), {}, DictionaryController::instance->tdkdictionary(), word) ==
                WordKind::NewExtraWord)
                return word;
        }
    } while (std::ranges::next_permutation(letters).found);
    throw std::logic_error("the level has no extra word");
}

void LevelTest::Swipe(const std::string& word, double thenWait) {
    Play().Swipe(word);
    game->Wait(thenWait);
}

void LevelTest::PickLetter(CellPosition position) {
    game->Tap("PickUpHintButton");
    game->Wait(0.3);
    game->TapAt(CellAt(position).node.WorldPosition());
    game->Wait(0.7);
}

void LevelTest::PickAllBut(const PuzzleWord& word, const PuzzleWord& other) {
    for (const CellPosition cell : CellsOf(word)) {
        // Cells already open are skipped, so a hint is used only for a letter that it really
        // reveals.
        if (std::ranges::count(CellsOf(other), cell) == 0 && !CellAt(cell).IsShown()) PickLetter(cell);
    }
}

}  // namespace dizava
