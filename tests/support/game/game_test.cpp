/*
 * Runs the real game inside a test and judges it by its log as well. CapturedLog takes over the
 * log sink for its lifetime, and GameTest starts the game on a temporary folder through Launch or
 * LaunchAfter. TearDown quits it and fails the test if unhandled errors are left that the test did
 * not take.
 */
#include "support/game/game_test.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "platform/preferences.hpp"
#include "progress/envelope.hpp"

namespace dizava {

CapturedLog::CapturedLog() {
    // The sink holds `this`, so the destructor has to remove it before the lists go. The lock lets
    // lines arrive from other threads while a test reads.
    SetLogSink([this](LogLevel level, std::string_view line) {
        const std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
        if (level == LogLevel::Unhandled) unhandled_.emplace_back(line);
    });
}

CapturedLog::~CapturedLog() {
    SetLogSink({});
}

std::string CapturedLog::Text() const {
    const std::lock_guard lock(mutex_);
    return Join(lines_, "\n");
}

int CapturedLog::Count(std::string_view part) const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::ranges::count_if(
        lines_, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

std::vector<std::string> CapturedLog::TakeUnhandled() {
    const std::lock_guard lock(mutex_);
    // The list is handed over and left empty, so errors that a test expects and takes no longer
    // count in TearDown.
    return std::exchange(unhandled_, {});
}

GameTest::GameTest() {
    options.dataFolder = folder.Path();
    // Fetching and decoding every section picture would take longer than most tests.
    options.settings.Set("section_pictures_url=http://127.0.0.1:1/");
}

// The screen can only be read while the game runs. Quitting comes before the check so that errors
// logged on the way out count too, and the second HasFailure prints the log also when that check
// is what failed.
void GameTest::TearDown() {
    if (HasFailure() && game) std::cerr << "On the screen: " << Join(game->Texts(), " | ") << '\n';
    Quit();
    EXPECT_THAT(log.TakeUnhandled(), testing::IsEmpty());
    if (HasFailure()) std::cerr << log.Text() << '\n';
}

Driver& GameTest::LaunchAfter(int completedLevels, int coins) {
    // A hook set earlier is wrapped and runs last, so it can override the values written here.
    options.prepare = [=, more = std::move(options.prepare)] {
        PlayerPrefsExtensions::SetToPlayerPrefs(completedLevels, "HighestPuzzleIndexNew");
        PlayerPrefsExtensions::SetToPlayerPrefs(completedLevels, "CurrentPuzzleIndexNew");
        PlayerPrefsExtensions::SetToPlayerPrefs(coins, "CreditNew");
        for (const char* seen :
             {"isFirstTimeBonusWord", "isFirstTimeExtraWord", "isFirstTimeDictionaryInformPnael",
              "ShowMultiHint", "ShowPickUpHint", "CountToLevelDown", "LeaderboardButtonTutorialShowed",
              "DontAskAgainRatePanel"}) {
            Prefs().SetInt(seen, 1);
        }
        if (more) more();
    };
    return Launch();
}

Driver& GameTest::Launch() {
    // A game still running is destroyed before the new one is built, so two never share the
    // folder. The hook is then cleared: it belongs to one launch, and a later one must find the
    // preferences as the game left them.
    game.emplace(options);
    options.prepare = {};
    game->WaitUntil("the main scene", [&] { return game->GetEngine().SceneName() == "Main"; });
    return *game;
}

}  // namespace dizava
