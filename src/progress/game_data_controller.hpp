#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.hpp"
#include "base/files.hpp"
#include "engine/component.hpp"
#include "gameplay/records/puzzle.hpp"
#include "progress/counters.hpp"
#include "progress/level_advance.hpp"

namespace dizava {

/// What the gameplay screen knows of an unfinished level.
struct LevelState {
    /// Indexes into the level's PuzzleWords.
    std::vector<int> foundWords;
    std::vector<std::string> extraWords;
    int levelPoint = 0;
    int tournamentStars = 0;

    bool operator==(const LevelState&) const = default;
};

/// The player's progress: the levels, the four counters, the unfinished level and the one-shot flags.
class GameDataController final : public Component {
public:
    static inline Ref<GameDataController> instance;

    /// Throws, naming the file, when a level record is missing or malformed; nothing stored is touched then.
    explicit GameDataController(const std::filesystem::path& levelFolder = AssetsFolder() / "GameData");

    /// A level's number everywhere is its position here.
    const std::vector<Puzzle> puzzleList;
    std::vector<int> foundPuzzleWordIndexes;
    /// The highest level that the gameplay screen has started.
    int recentlyStartedPuzzle = -1;
    /// The saved unfinished level, or -1.
    int PuzzleIndexToSave = -1;
    /// For each cell opened by a hint, its word and its position in that word.
    std::vector<int> HintWordIndexes, HintWordCharcterIndexes;
    /// The section whose level menu is to open with a delay.
    std::string willOpenSubLevel;
    int teamFeatureThreshold = 54;

    /// Every setter stores and flushes at once.
    int credit() const;
    /// The balance stays within 0 and `largestCounter`, whatever it is given.
    void setCredit(int64_t value);
    void AddCredit(int64_t coins) { setCredit(credit() + coins); }
    int score() const;
    /// Kept within the same bounds, since a cloud copy may give any value.
    void setScore(int64_t value);
    /// The level being or next played; -1 until the store has started.
    int currentPuzzleIndex() const { return _currentPuzzleIndex; }
    void setCurrentPuzzleIndex(int value);
    /// The number of levels completed in order.
    int highestPuzzleIndex() const { return StaticGameDataController::highestPuzzleIndex(); }
    void setHighestPuzzleIndex(int value) { StaticGameDataController::setHighestPuzzleIndex(value); }

    /// For callers that have changed a counter, which is stored by then.
    void SaveCredit();
    void SaveScore() {}
    void SaveProggress() {}

    int LevelCount() const { return static_cast<int>(puzzleList.size()); }
    /// Goes back to the first level when the current index lies outside the list.
    Puzzle getCurrentPuzzle();
    /// The levels of a section.
    std::vector<const Puzzle*> getPuzzles(std::string_view levelName) const;
    /// By name and letters; -1 when there is none.
    int getPuzzleIndex(const Puzzle& p) const;
    void IncreaseCurrentPuzzleIndex();
    /// Stores an advance that has been decided already.
    void Advance(LevelAdvance to);

    /// Saves the current level as unfinished, together with the hint lists.
    void SetPuzzleState(const LevelState& state);
    /// Makes the saved level the current one and restores the three lists. Nothing when none is saved.
    std::optional<LevelState> GetPuzzleState();
    /// Updates PuzzleIndexToSave. Here and above, a saved level that makes no sense is discarded.
    void GetSavedPuzzleIndexToSave();
    void ResetPuzzleState();

    bool WarnTeamLevel() const { return highestPuzzleIndex() < teamFeatureThreshold; }
    void WarnUserForTeam() const;
    /// Each of these three is true once.
    bool isFirstTimeBonusWord();
    bool isFirstTimeExtraWord();
    bool isFirstTimeDictionaryInformPnael();
    bool isTimeToOpenRatePanel() const;

    void SetNotification();
    void SetRepeatNotification();
    void SetNextDayNotification();
    DateTime GetClosestSaturday() const;
    DateTime GetNextNotificationTime() const;
    void CancelAllNotifications();

    void Awake() override;
    void Start() override;
    /// Other controllers read the counters when they start.
    int StartOrder() const override { return -100; }
    void OnApplicationPause(bool paused) override;

private:
    void RegisterNotificationChannel();
    const Puzzle& ReminderLevel() const;

    int _currentPuzzleIndex = -1;
    mutable std::optional<int> _credit, _score;
};

}  // namespace dizava
