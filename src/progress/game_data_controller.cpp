/*
 * Holds the player's position, coins and points in memory, stores their changes through
 * StoreCounter, and moves the player on from level to level. Start loads the counters early, and
 * the getters serve them from a cache afterwards. A completed level goes through
 * IncreaseCurrentPuzzleIndex to Advance, which stores the new standing and then reports
 * milestones. Going to the background records the month and schedules reminders; coming back
 * cancels them and compares the month.
 */
#include "progress/game_data_controller.hpp"

#include <algorithm>

#include "gameplay/records/level_files.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/general_pop_up.hpp"
#include "meta/shop_controller.hpp"
#include "platform/clock.hpp"
#include "platform/preferences.hpp"
#include "services/firebase_remote_config_controller.hpp"
#include "services/remote_config_controller.hpp"

namespace dizava {
namespace {

constexpr const char* pauseMonthKey = "MonthForApplicationPause";
constexpr std::pair<int, const char*> levelEvents[] = {{9, "ce_level_complete_9"},
                                                       {54, "ce_level_complete_54"}};
constexpr int levelsBeforeDictionaryHint = 3;

// Asking uses the flag up: the first call stores 1 and gives true, later ones give false. Callers
// must therefore ask only when they are ready to act on the answer.
bool IsFirstTime(std::string_view flag) {
    if (Prefs().GetInt(flag) != 0) return false;
    Prefs().SetInt(flag, 1);
    return true;
}

// Tests for at least the count, so a jump still reports: going from 5 completed levels to 60 sends
// both events. The event name doubles as the stored key, which keeps an event from being sent
// twice.
void ReportMilestones(int completedLevels) {
    for (const auto& [count, event] : levelEvents) {
        if (completedLevels < count || Prefs().HasKey(event)) continue;
        Prefs().SetInt(event, 1);
        LogEvent(event);
    }
}

}  // namespace

GameDataController::GameDataController(const std::filesystem::path& levelFolder)
    : puzzleList(LoadLevels(levelFolder)) {}

void GameDataController::Awake() {
    if (instance) return node.Destroy();
    instance = this;
}

void GameDataController::Start() {
    StaticGameDataController::Load();
    _currentPuzzleIndex = LoadCounter(counters::currentPuzzleIndex, 0);
    score();
    credit();
    RegisterNotificationChannel();
}

void GameDataController::OnApplicationPause(bool paused) {
    const int month = Service<Clock>().UtcNow().Month();
    if (paused) {
        Prefs().SetInt(pauseMonthKey, month);
        // Flushed before the reminders are scheduled, since the process may end in the background
        // without another chance to write.
        Prefs().Flush();
        SetNotification();
    } else {
        CancelAllNotifications();
        // The monthly leaderboard has turned over, so every controller starts afresh.
        if (Prefs().GetInt(pauseMonthKey) != month) Engine::Current().LoadScene("Loader");
    }
}

int GameDataController::credit() const {
    if (!_credit) _credit = LoadCounter(counters::credit, RemoteConfigController::initial_coin);
    return *_credit;
}

void GameDataController::setCredit(int64_t value) {
    // The value arrives in 64 bits and is clamped before it is narrowed, so it cannot wrap. With
    // 50 coins, an AddCredit of -80 passes -30, and 0 is stored.
    _credit = static_cast<int>(std::clamp<int64_t>(value, 0, largestCounter));
    StoreCounter(counters::credit, *_credit);
}

int GameDataController::score() const {
    if (!_score) _score = LoadCounter(counters::score, 0);
    return *_score;
}

void GameDataController::setScore(int64_t value) {
    _score = static_cast<int>(std::clamp<int64_t>(value, 0, largestCounter));
    StoreCounter(counters::score, *_score);
}

void GameDataController::setCurrentPuzzleIndex(int value) {
    _currentPuzzleIndex = value;
    StoreCounter(counters::currentPuzzleIndex, value);
}

void GameDataController::SaveCredit() {
    ShopController::instance->UpdateShopWithCurrentCredit();
}

void GameDataController::WarnUserForTeam() const {
    GeneralPopUp::instance->Tell(
        Markup(fmt::format("Takım özelliğini kullanabilmek için {}. seviyeye ulaş!", teamFeatureThreshold)));
}

Puzzle GameDataController::getCurrentPuzzle() {
    // Until Start has run the index is -1, so a call before that would store 0 over the player's
    // saved position.
    if (_currentPuzzleIndex < 0 || _currentPuzzleIndex >= LevelCount()) {
        LogError("There is no level at index {}; going back to the first", _currentPuzzleIndex);
        setCurrentPuzzleIndex(0);
    }
    return puzzleList[_currentPuzzleIndex];
}

std::vector<const Puzzle*> GameDataController::getPuzzles(std::string_view levelName) const {
    std::vector<const Puzzle*> section;
    for (const Puzzle& level : puzzleList) {
        if (level.puzzleLevel == levelName) section.push_back(&level);
    }
    return section;
}

int GameDataController::getPuzzleIndex(const Puzzle& p) const {
    const auto found = std::ranges::find_if(puzzleList, [&](const Puzzle& level) {
        return level.puzzleName == p.puzzleName && level.LettersInPuzzle == p.LettersInPuzzle;
    });
    return found == puzzleList.end() ? -1 : static_cast<int>(found - puzzleList.begin());
}

void GameDataController::IncreaseCurrentPuzzleIndex() {
    // With 60 levels, finishing index 59 gives position 0 and 60 completed; replaying index 4 with
    // 20 completed gives position 5 and leaves the 20.
    Advance(AdvanceLevel(_currentPuzzleIndex, highestPuzzleIndex(), LevelCount()));
}

void GameDataController::Advance(LevelAdvance to) {
    // The count goes first: it is the one that must not be lost if the game ends between the two writes.
    if (to.completed != highestPuzzleIndex()) setHighestPuzzleIndex(to.completed);
    setCurrentPuzzleIndex(to.current);
    ReportMilestones(highestPuzzleIndex());
}

bool GameDataController::isFirstTimeBonusWord() {
    return IsFirstTime("isFirstTimeBonusWord");
}

bool GameDataController::isFirstTimeExtraWord() {
    return IsFirstTime("isFirstTimeExtraWord");
}

bool GameDataController::isFirstTimeDictionaryInformPnael() {
    // The count is tested first, because IsFirstTime would otherwise use up the flag before three
    // levels are completed.
    return highestPuzzleIndex() >= levelsBeforeDictionaryHint &&
           IsFirstTime("isFirstTimeDictionaryInformPnael");
}

bool GameDataController::isTimeToOpenRatePanel() const {
    return !Prefs().HasKey("DontAskAgainRatePanel") &&
           std::ranges::count(FirebaseRemoteConfigController::RateUsLevels(), _currentPuzzleIndex) > 0;
}

}  // namespace dizava
