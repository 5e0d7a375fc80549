/*
 * Keeps the month's score in preferences together with the month it was earned in, so that an old
 * score can be told from a current one. After a level the scores are posted, and the reply's place
 * is compared with the last known one to word a message. That comparison needs a baseline, which a
 * post of zeros fetches. A failed or skipped post yields no place, and the last known one then
 * stays as it was.
 */
#include "competition/leaderboard_data_controller.hpp"

#include "competition/countdown.hpp"
#include "competition/crown_rules.hpp"
#include "gameplay/shortcuts.hpp"
#include "online/json_numbers.hpp"
#include "online/nakama_session_manager.hpp"
#include "online/timer_controller.hpp"
#include "platform/clock.hpp"
#include "platform/preferences.hpp"

namespace dizava {
namespace {

constexpr const char* monthKey = "CurrentMonth";
constexpr const char* scoreKey = "MontlyScore";

int DeviceMonth() {
    return Service<Clock>().UtcNow().Month();
}

bool IsStoredMonth(int month) {
    // The default of -1 equals no month, so a missing key never matches.
    return Prefs().GetInt(monthKey, -1) == month;
}

}  // namespace

std::string PlayerScore::ToJson() const {
    return fmt::format(R"({{"GlobalScore":{},"MontlyScore":{},"Location":{}}})", GlobalScore, MontlyScore,
                       DumpJson(Location));
}

void LeaderboardDataController::Awake() {
    instance = this;
    InitMontlyScore();
}

void LeaderboardDataController::InitMontlyScore() {
    if (!Prefs().HasKey(monthKey)) Prefs().SetInt(monthKey, DeviceMonth());
    // An outdated score is only ignored here; the stored one is replaced at the next StoreMonth.
    MontlyScore = IsStoredMonth(DeviceMonth()) ? Prefs().GetInt(scoreKey) : 0;
}

void LeaderboardDataController::StoreMonth(int month, int score) {
    MontlyScore = score;
    Prefs().SetInt(scoreKey, score);
    Prefs().SetInt(monthKey, month);
}

void LeaderboardDataController::SaveMontlyScore(int points) {
    const int month = DeviceMonth();
    // In a new month the level's points replace the old score instead of adding to it.
    StoreMonth(month, IsStoredMonth(month) ? MontlyScore + points : points);
}

void LeaderboardDataController::PrepareMontlyScore() {
    // Without the server's date there is no month to compare with, so the score is kept.
    if (!Clocks().NakamaDate.IsKnown()) return;
    const int month = Clocks().GetDateTimeByNakama().Month();
    if (!IsStoredMonth(month)) StoreMonth(month, 0);
}

void LeaderboardDataController::ResetSettings() {
    LeaderboardRankDataReady = false;
    Proggress = 0;
    RankNotiText = "";
}

PlayerScore LeaderboardDataController::CurrentScores() const {
    return {Progress().score(), MontlyScore, Online().OwnUser().Location};
}

Task<std::optional<int>> LeaderboardDataController::Post(PlayerScore scores) {
    // The region is needed for the post, so this one is skipped and a refresh of the location is
    // started instead.
    if (NeedsRegionLookup(scores.Location)) {
        Online().RefreshUserLocation();
        co_return std::nullopt;
    }
    try {
        const std::string reply = co_await Online().Rpc("post_leaderboard_score", scores.ToJson());
        co_return ToInt32(FieldAt(ParseJson(reply), "rankOfMonthlyRegion"), "rankOfMonthlyRegion");
    } catch (const std::exception& error) {
        // Failed calls and unreadable replies both end here, so callers only have to check for an
        // empty result.
        LogError("leaderboard hesaplarken hata olustu {}", error.what());
        co_return std::nullopt;
    }
}

Sequence LeaderboardDataController::PostLevelEnd() {
    ResetSettings();
    // Has to come before the scores are read, or last month's score could be sent as this month's.
    PrepareMontlyScore();
    // Taken before the wait, so that what is recorded below is what was sent, even if the score
    // changes meanwhile.
    const PlayerScore scores = CurrentScores();
    const std::optional<int> place = co_await Post(scores);
    if (!place) co_return;
    // Lower places are better: going from 12 to 9 gives 3, and from 9 to 12 gives -3.
    Proggress = PreRankRegionMonthly - *place;
    // 0 means that there is no baseline yet, and so no change to word.
    if (PreRankRegionMonthly == 0) co_return;
    if (Proggress != 0) WordProgress();
    PreRankRegionMonthly = *place;
    LastSubmitedMonthlyScore = scores.MontlyScore;
}

void LeaderboardDataController::WordProgress() {
    const std::string month = UpperMonthName(ServerNow());
    // The caller has ruled out 0, so the other case is a loss, negated to show a positive count.
    RankNotiText = Proggress > 0
                       ? fmt::format("{} Dünya listesinde {} kişinin önüne geçtin!", month, Proggress)
                       : fmt::format("{} Dünya listesinde {} sıra geriledin!", month, -Proggress);
    LeaderboardRankDataReady = true;
}

Sequence LeaderboardDataController::PostBaseline() {
    const PlayerScore zeros{0, 0, Online().OwnUser().Location};
    // Only logs; Post makes the same test and does the skipping.
    if (NeedsRegionLookup(zeros.Location)) LogInfo("Location bos oldugu icin gonderilmedi");
    if (const std::optional<int> place = co_await Post(zeros)) PreRankRegionMonthly = *place;
}

void LeaderboardDataController::SubmitScoreAfterConnectAsync() {
    PrepareMontlyScore();
    // The last submitted score starts at 0 and is not stored, so a score restored from preferences
    // counts as unsent until a level's post records one.
    if (LastSubmitedMonthlyScore < MontlyScore) Run(Post(CurrentScores()));
}

}  // namespace dizava
