/*
 * Sends scores to the platform's leaderboard under an id read from the settings in Start, which
 * must therefore run before the first report.
 */
#include "competition/platform_leaderboard_bridge.hpp"

#include "gameplay/shortcuts.hpp"
#include "platform/platform_leaderboard.hpp"
#include "platform/settings.hpp"

namespace dizava {

void LeaderBoardManager::Start() {
    LeaderboardIdForAndroid = Service<Settings>().Get("platform_leaderboard_id");
    LogInfo("The platform's leaderboard is {}", LeaderboardIdForAndroid);
}

void LeaderBoardManager::ShowLeaderboard() {
    Sounds().PlayButtonClick();
    LogEvent("ce_leaderboard_click");
}

Sequence LeaderBoardManager::Report(int64_t score) {
    // Checked before the id is used, so a signed-out player causes neither a request nor a log
    // line.
    if (!Service<PlatformLeaderboard>().IsSignedIn()) co_return;
    const bool taken = co_await Service<PlatformLeaderboard>().ReportScore(LeaderboardIdForAndroid, score);
    LogInfo("{}", taken ? "Update Score Success" : "Update Score Fail");
}

}  // namespace dizava
