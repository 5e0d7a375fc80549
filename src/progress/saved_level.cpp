// The progress store's record of an unfinished level.
#include <fmt/format.h>

#include <algorithm>

#include "base/log.hpp"
#include "base/text.hpp"
#include "platform/preferences.hpp"
#include "progress/game_data_controller.hpp"

namespace dizava {
namespace {

// Stands both for no saved level and for a list piece that cannot be read; IsIndex rejects it in
// either role.
constexpr int none = -1;
/// Of points or stars; far more than any level gives.
constexpr int largestTally = 1'000'000;

namespace key {
constexpr const char* index = "PuzzleIndexToSave";
constexpr const char* foundWords = "PuzzleWordIndexes";
constexpr const char* hintWords = "HintWordIndexes";
constexpr const char* hintLetters = "HintWordCharcterIndexes";
constexpr const char* extraWords = "PuzzleExtraWord";
constexpr const char* points = "LevelPoint";
constexpr const char* stars = "TournamentLevelScore";
}  // namespace key

// A default-made value is the record of no level, and ResetPuzzleState writes it as such. Entry i
// of hintWords and entry i of hintLetters describe one cell.
struct SavedLevel {
    int index = none;
    LevelState state;
    std::vector<int> hintWords, hintLetters;
};

std::vector<std::string> ReadList(const char* name) {
    return Split(Prefs().GetString(name), ',', EmptyPieces::Drop);
}

/// A piece that is not an integer reads as an index that no level has.
std::vector<int> ReadIndexes(const char* name) {
    // The text "3,x,5" gives 3, -1, 5. The bad piece keeps its place, so the hint lists stay
    // paired and Fits can reject the record.
    std::vector<int> indexes;
    for (const std::string& piece : ReadList(name)) indexes.push_back(ParseInt(piece).value_or(none));
    return indexes;
}

void WriteIndexes(const char* name, const std::vector<int>& indexes) {
    Prefs().SetString(name, fmt::format("{}", fmt::join(indexes, ",")));
}

// Keeps the first of equal values and leaves the order alone: 4, 1, 4 becomes 4, 1.
std::vector<int> Distinct(const std::vector<int>& values) {
    std::vector<int> distinct;
    for (const int value : values) {
        if (std::ranges::count(distinct, value) == 0) distinct.push_back(value);
    }
    return distinct;
}

// Only the found words lose their duplicates. The hint lists may repeat a word, since words 2, 2
// with letters 0, 3 mean two cells of word 2. Ranges are not checked here but in Fits.
SavedLevel Read() {
    return {.index = Prefs().GetInt(key::index, none),
            .state = {.foundWords = Distinct(ReadIndexes(key::foundWords)),
                      .extraWords = ReadList(key::extraWords),
                      .levelPoint = Prefs().GetInt(key::points),
                      .tournamentStars = Prefs().GetInt(key::stars)},
            .hintWords = ReadIndexes(key::hintWords),
            .hintLetters = ReadIndexes(key::hintLetters)};
}

void Write(const SavedLevel& saved) {
    Prefs().SetInt(key::index, saved.index);
    WriteIndexes(key::hintWords, saved.hintWords);
    WriteIndexes(key::hintLetters, saved.hintLetters);
    WriteIndexes(key::foundWords, saved.state.foundWords);
    Prefs().SetString(key::extraWords, Join(saved.state.extraWords, ","));
    Prefs().SetInt(key::points, saved.state.levelPoint);
    Prefs().SetInt(key::stars, saved.state.tournamentStars);
}

bool IsIndex(int index, std::ptrdiff_t count) {
    return index >= 0 && index < count;
}

// The order matters: the level index is checked before it selects the words, the list sizes before
// the lists are walked together, and a word index before that word's length is taken. For a word
// of length 5, letter 4 passes and 5 fails. Points and stars pass from 0 to 999,999.
bool Fits(const SavedLevel& saved, const std::vector<Puzzle>& levels) {
    if (!IsIndex(saved.index, std::ssize(levels)) || saved.hintWords.size() != saved.hintLetters.size())
        return false;
    if (!IsIndex(saved.state.levelPoint, largestTally) || !IsIndex(saved.state.tournamentStars, largestTally))
        return false;
    const std::vector<PuzzleWord>& words = levels[saved.index].PuzzleWords;
    const auto isWord = [&](int index) { return IsIndex(index, std::ssize(words)); };
    for (size_t i = 0; i < saved.hintWords.size(); ++i) {
        const int word = saved.hintWords[i];
        if (!isWord(word) || !IsIndex(saved.hintLetters[i], Length(words[word].word))) return false;
    }
    return std::ranges::all_of(saved.state.foundWords, isWord);
}

}  // namespace

void GameDataController::SetPuzzleState(const LevelState& state) {
    SavedLevel saved{_currentPuzzleIndex, state, HintWordIndexes, HintWordCharcterIndexes};
    // Memory and store get the same list without duplicates, so a later Read agrees with
    // foundPuzzleWordIndexes.
    saved.state.foundWords = Distinct(state.foundWords);
    PuzzleIndexToSave = saved.index;
    foundPuzzleWordIndexes = saved.state.foundWords;
    Write(saved);
}

std::optional<LevelState> GameDataController::GetPuzzleState() {
    LogInfo("GetPuzzleState");
    GetSavedPuzzleIndexToSave();
    if (PuzzleIndexToSave == none) {
        LogInfo("setpuzzle state return -1");
        return std::nullopt;
    }
    // GetSavedPuzzleIndexToSave has just accepted this record, so the indexes taken from it fit
    // the level.
    const SavedLevel saved = Read();
    setCurrentPuzzleIndex(saved.index);
    foundPuzzleWordIndexes = saved.state.foundWords;
    HintWordIndexes = saved.hintWords;
    HintWordCharcterIndexes = saved.hintLetters;
    return saved.state;
}

void GameDataController::GetSavedPuzzleIndexToSave() {
    const SavedLevel saved = Read();
    PuzzleIndexToSave = saved.index;
    // Having no saved level is an ordinary case and leaves early; Fits would reject the -1 and
    // cause a warning and a needless write.
    if (saved.index == none || Fits(saved, puzzleList)) return;
    LogWarning("The saved unfinished level (index {}) is damaged and is discarded", saved.index);
    ResetPuzzleState();
}

void GameDataController::ResetPuzzleState() {
    PuzzleIndexToSave = none;
    foundPuzzleWordIndexes.clear();
    HintWordIndexes.clear();
    HintWordCharcterIndexes.clear();
    Write({});
    // Flushed at once so that a discarded level does not come back after a restart.
    Prefs().Flush();
}

}  // namespace dizava
