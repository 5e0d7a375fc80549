/*
 * Runs the tournament's ranking page, its reward pop-up and the countdown to the end. Opening it
 * shows the page, starts filling the list, and picks either the results title or a live countdown
 * by the tournament button's status. FillList fetches the records and copies the player's own rank
 * and score back to the current tournament. Update runs the clock and closes the page when time is
 * up.
 */
#include "competition/tournament_ui_controller.hpp"

#include "competition/countdown.hpp"
#include "competition/crown_scroller.hpp"
#include "competition/tournament_button_controller.hpp"
#include "competition/tournament_controller.hpp"
#include "competition/tournament_pop_ups.hpp"
#include "engine/text.hpp"
#include "gameplay/shortcuts.hpp"

namespace dizava {
namespace {

bool ShowsResults() {
    return CurrentTournament().TournamentButtonStatus == TournamentButtonStatus::ShowWithResultTitle;
}

}  // namespace

void TournamentUIController::OpenLeaderboardPanelForReward() {
    OpenPage(Screens::TournamentListBoardPanel);
    crownScroller->Init();
    // The finish panel has its own way on, which may hold a gift.
    ContinuePanelInFinishHeader->SetActive(ShowsResults() &&
                                           ScreenManager().BaseScreen() == Screens::WelcomeScreen);
    if (ShowsResults()) TournamentPopUps::instance->OpenRewardTournamentPanel();
}

void TournamentUIController::OpenLeaderboardPanel() {
    OpenLeaderboardPanelForReward();
    SlideShareButtonIn();
    LoadAndShowLeaderBoard();
    if (ShowsResults()) RemainingTimeText->text = "SONUÇLAR";
    // Outside the counter status Update does nothing, so the results title set above is not
    // overwritten.
    ControlForUpdate = CurrentTournament().TournamentButtonStatus == TournamentButtonStatus::ShowWithCounter;
    // The end is a Unix date; it is turned into a moment on the RealTime clock, which Update
    // subtracts from.
    RemainingSecondsNextTournament =
        RealTimeAt(DateTime::FromUnixSeconds(CurrentTournament().EndActiveDateInSeconds));
}

Sequence TournamentUIController::FillList() {
    BasicTournamentListController& board = basicTournamentListController;
    board.GetLeaderboardRecords(CurrentTournament().TournamentId);
    // When the wait reports false, the rows, the no-data panel and the player's rank are left as
    // they are.
    if (!co_await AwaitFetch(board)) co_return;
    NoDataPanel->SetActive(board.LeaderboardStatus != LeaderboardStatus::Ready);
    for (const nakama::Record& record : board.LeaderboardRecords) {
        // AddRow runs for every record; what follows is just for the player's own row, and
        // refreshes the tournament button with the new rank and score.
        if (!AddRow(board, record).IsYou) continue;
        CurrentTournament().Rank = static_cast<int>(record.Rank);
        CurrentTournament().Score = static_cast<int>(record.Score);
        TournamentButtonController::instance->SetButtonAppearance();
    }
    StartCheckingVisible();
}

void TournamentUIController::Update() {
    if (!ControlForUpdate) return;
    const double left = RemainingSecondsNextTournament - RealTime();
    RemainingTimeText->text = Markup(FormatHours(left));
    // UpdatesByItself is false here, so without this request the clock could stand still while
    // nothing else happens.
    RequestFrameForCountdown(RemainingSecondsNextTournament);
    // Closing clears ControlForUpdate, so this happens once.
    if (left < 0) CloseLeaderboardPanel();
}

void TournamentUIController::CloseLeaderboardPanel() {
    ControlForUpdate = false;
    RankingPanel::CloseLeaderboardPanel();
}

void TournamentUIController::OnClickContinueButton() {
    CloseLeaderboardPanel();
    ScreenManager().Play();
}

}  // namespace dizava
