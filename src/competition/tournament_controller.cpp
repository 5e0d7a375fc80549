/*
 * Keeps the tournament state in step with the server and sends the player's stars to it. Replies
 * to the status request, the join and the reward report all pass through UpdateTournamentStatus,
 * which applies them and then refreshes the buttons. At a level's end SendStars either joins with
 * the total or writes it to the tournament record. A mark stored on the device tells which round
 * has been paid, apart from what the server reports.
 */
#include "competition/tournament_controller.hpp"

#include "base/json_fields.hpp"
#include "competition/countdown.hpp"
#include "competition/tournament_button_controller.hpp"
#include "competition/tournament_pop_ups.hpp"
#include "competition/tournament_season_controller.hpp"
#include "competition/tournament_star_controller.hpp"
#include "competition/tournament_ui_controller.hpp"
#include "gameplay/shortcuts.hpp"
#include "online/nakama_session_manager.hpp"
#include "online/timer_controller.hpp"
#include "platform/preferences.hpp"

namespace dizava {
namespace {

/// A tournament that starts within this many seconds is waited for.
constexpr int soon = 900;
// Holds the text that RoundMark builds and IsRoundPaid reads back.
constexpr const char* paidKey = "TournamentRewardPaid";

// Server refusals are told apart by their message text, so the part must match it exactly, case
// included.
bool Mentions(const std::exception& error, std::string_view part) {
    return std::string_view(error.what()).find(part) != std::string_view::npos;
}

/// After a login the time and the status are asked for together, and the phase is read off the time.
Until ServerTimeOrTimeout() {
    // The limit is fixed when the wait is created: a missing server time holds a reply up for
    // about three seconds and then lets it through.
    return Until([limit = GameTime() + 3] { return Clocks().NakamaDate.IsKnown() || GameTime() > limit; });
}

}  // namespace

void TournamentController::CheckAndSetTournamentStatus() {
    // With a start level of 9, a highest index of 8 asks for nothing and 9 does.
    if (Progress().highestPuzzleIndex() < startLevel) return;
    // Lowered before the request starts, because the button's ShowSequence waits for it to rise
    // again.
    tournament.Ready = false;
    Run(RequestStatus());
}

// The name is taken by value so that the coroutine owns it: RequestStatus passes a temporary that
// is gone before the task ends.
Task<bool> TournamentController::CallForStatus(std::string function) {
    try {
        const std::string reply = co_await Online().Rpc(function);
        LogInfo("Tournament status {}", reply);
        co_await ServerTimeOrTimeout();
        UpdateTournamentStatus(reply);
        co_return true;
    } catch (const std::exception& error) {
        LogInfo("{}", error.what());
        if (Mentions(error, "tournament outside of duration"))
            LogInfo("biten bir turnuvaya girmeye calistin.");
        co_return false;
    }
}

bool TournamentController::UpdateTournamentStatus(const std::string& responseString) {
    std::optional<int> untilNext;
    try {
        untilNext = tournament.Apply(responseString, ServerNow().UnixSeconds());
    } catch (const MalformedJson& error) {
        LogInfo("{}", error.what());
        // Leaves before any refresh, so the buttons keep showing the earlier state.
        return false;
    }
    if (tournament.EndActiveDateInSeconds > 0)
        LogInfo("Stars count until {}; server {}, device {}",
                DateTime::FromUnixSeconds(tournament.EndActiveDateInSeconds).ToString(),
                ServerNow().ToString(), Clocks().GetDateTimeByDevice().ToString());
    // With 100 seconds to go the check runs after 105, and with -3 after 5. From 900 up none is
    // scheduled, and one that is already pending stays.
    if (untilNext && *untilNext < soon) {
        // Stopping the earlier check keeps repeated replies from announcing the same start more
        // than once.
        startCheck_.Stop();
        startCheck_ =
            After(std::max(*untilNext, 0) + 5, [this] { SetTournametStatusForRecentlyStartedTournament(); });
    }
    if (tournament.TournamentStatus == TournamentStatus::resultTime)
        TournamentUIController::instance->basicTournamentListController.GetTournamentRewards();
    TournamentButtonController::instance->SetButtonAppearance();
    TournamentStarController::instance->SetButtonAppearance();
    return true;
}

Sequence TournamentController::AnnounceStart() {
    LogInfo("yeni ayarlari yapilacak");
    if (!co_await RequestStatus()) co_return;
    LogInfo("yeni ayarlari yapildi");
    LogInfo("{} {}", static_cast<int>(tournament.TournamentStatus),
            static_cast<int>(tournament.TournamentButtonStatus));
    ScreenManager().ShowWarningPanel("Yarışa hazır mısın? Yeni turnuva başladı!", true);
    if (ScreenManager().BaseScreen() == Screens::Gameplayscreen)
        TournamentStarController::instance->ShowButton();
}

Sequence TournamentController::SendStars() {
    // Stays low until the server has taken the total, so SetButtonAppearanceForLevelEnd does not
    // celebrate an outdated rank.
    TournamentButtonController::instance->IsReadyForLevelEndScreen = false;
    // Both flags are read before the call, since a join's reply can change the status they come
    // from.
    const bool joining = tournament.TournamentButtonStatus == TournamentButtonStatus::ShowWithNewTitle;
    const bool joined = tournament.TournamentButtonStatus == TournamentButtonStatus::ShowWithCounter;
    if (!tournament.IsRunning() || !(joining || joined)) co_return;
    try {
        // The server gets the whole total, not the level's share: a score of 40 and 6 stars send
        // 46.
        const int total = tournament.Score + tournament.ScoreInLevel;
        co_await (joining ? Join(total) : WriteTotal(total));
        TournamentButtonController::instance->IsReadyForLevelEndScreen = true;
    } catch (const std::exception& error) {
        LogInfo("{}", error.what());
        // Only this refusal leads to a new status request; other failures are logged and leave the
        // flag low.
        if (!Mentions(error, "Tournament is not active and cannot accept new scores")) co_return;
        LogInfo("biten bir turnuvaya score post etmeye calistin.");
        CheckAndSetTournamentStatus();
    }
}

// Doubled braces are fmt's escape for single ones, so a total of 46 sends {"tournamentScore":46}.
// The answer is applied like a status reply, which refreshes the buttons too.
Sequence TournamentController::Join(int total) {
    const std::string reply =
        co_await Online().Rpc("run_tournament_join_logic", fmt::format(R"({{"tournamentScore":{}}})", total));
    LogInfo("Tournament join result {}", reply);
    UpdateTournamentStatus(reply);
}

Sequence TournamentController::WriteTotal(int total) {
    const nakama::Record record = co_await Online().Client().WriteTournamentRecordAsync(
        Online().Session, tournament.TournamentId, total);
    LogInfo("WriteTournamentRecordAsync join result score {} rank {}", record.Score, record.Rank);
    // Takes what the server recorded, not what was sent. The button's label is left alone here, so
    // the level-end display can still read the previous place from it.
    tournament.Score = static_cast<int>(record.Score);
    tournament.Rank = static_cast<int>(record.Rank);
}

// Sends no join itself; SendStars does that with the total at a level's end.
void TournamentController::OnclickJoinTournamentButton() {
    TournamentPopUps::instance->CloseJoinTournamentPanel();
    ScreenManager().Play();
}

// User u1, tournament t7 and end 500 give "u1 t7 500".
std::string TournamentController::RoundMark() const {
    return fmt::format("{} {} {}", Online().UserId(), tournament.TournamentId,
                       tournament.EndActiveDateInSeconds);
}

bool TournamentController::IsRewardPaid() const {
    // Once for each round on this device, whichever account or tournament the server names.
    return IsRoundPaid(Prefs().GetString(paidKey), tournament.EndActiveDateInSeconds);
}

// Each mark replaces the one before, which is enough because a mark also covers earlier rounds.
void TournamentController::MarkRewardPaid() {
    Prefs().SetString(paidKey, RoundMark());
}

Sequence TournamentController::ReportReward() {
    tournament.Ready = false;
    // CallForStatus turns exceptions into false, so the crown points are uploaded even when this
    // report fails.
    co_await CallForStatus("reward_tournament_player");
    co_await Seasons().UploadCrownPoints();
}

}  // namespace dizava
