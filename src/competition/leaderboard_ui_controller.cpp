/*
 * Runs the leaderboard page: a period tab and a board button together pick one of six boards,
 * whose records fill the list. Opening, tab taps and button taps all end in Choose, which stores
 * the pair, updates the period's look and hands a fill sequence to Refill of the base panel. The
 * fill starts the fetch, waits through AwaitFetch, adds rows and then starts the check on the
 * player's own row. Update keeps the countdown to the month's end. The last methods belong to the
 * button that opens the page.
 */
#include "competition/leaderboard_ui_controller.hpp"

#include "base/text.hpp"
#include "competition/countdown.hpp"
#include "competition/crown_rules.hpp"
#include "competition/leaderboard_data_controller.hpp"
#include "engine/button.hpp"
#include "engine/scroll_view.hpp"
#include "engine/text.hpp"
#include "gameplay/new_tutorial_controller.hpp"
#include "gameplay/shortcuts.hpp"
#include "online/nakama_session_manager.hpp"
#include "online/timer_controller.hpp"
#include "platform/preferences.hpp"
#include "services/remote_config_controller.hpp"

namespace dizava {

// The steps before Choose prepare what it reads: SetUpLeaderboards comes before a board is picked,
// and PrepareMontlyScore before ShowPeriod prints the monthly score. ControlForOnce arms the
// countdown in Update anew at each opening.
void LeaderboardUIController::OpenLeaderboardPanel() {
    const DateTime now = ServerNow(), nextMonth = DateTime::From(now.Year(), now.Month() + 1, 1);
    LogInfo("{} {}", now.ToString(), nextMonth.ToString());
    RemainingSecondsNextMonth = RealTimeAt(nextMonth);
    ControlForOnce = true;
    MontlyButtonActive->GetInChildren<Text>()->text = Markup(UpperMonthName(now));
    MontlyButtonPassive->node.GetInChildren<Text>()->text = Markup(UpperMonthName(now));

    OpenPage(Screens::LeaderBoardPanel);
    LeaderboardsController::instance->SetUpLeaderboards();
    LeaderboardDataController::instance->PrepareMontlyScore();  // the month may just have changed
    SlideShareButtonIn();
    Choose(LeaderBoardTab::Montly, LeaderBoardButton::World);
    After(2, [this] { CheckShareTutorial(); });
}

void LeaderboardUIController::Update() {
    if (!ControlForOnce) return;
    // The stored value is a moment and not a duration: with an end at 1000 and RealTime() at 900,
    // 100 is left.
    const double left = RemainingSecondsNextMonth - RealTime();
    if (ParentPanel->IsActive()) RemainingTimeText->text = Markup(FormatDaysAndHours(left));
    // With the page open, frames are needed to redraw the countdown. With it closed, one frame at
    // the month's end is enough to notice the change.
    ParentPanel->IsActive() ? RequestFrameForCountdown(RemainingSecondsNextMonth)
                            : Engine::Current().RequestFrame(Due::AtRealTime(RemainingSecondsNextMonth));
    if (left >= 0) return;
    // Disarms the countdown, so the clock is asked once and Update returns at its first line until
    // the page is opened again.
    ControlForOnce = false;
    LogInfo("ay degistiiiiiiiiiiiiii");
    Clocks().GetAndSetNakamaTimeForChangingMonth();
}

// Both fields must be set before Refill, because its ResetList ends in ShowBoardButtons, which
// reads the active button.
void LeaderboardUIController::Choose(LeaderBoardTab tab, LeaderBoardButton button) {
    ActiveLeaderBoardTab = tab;
    ActiveLeaderBoardButton = button;
    const bool monthly = tab == LeaderBoardTab::Montly;
    ShowPeriod(monthly);

    LeaderboardsController& all = *LeaderboardsController::instance;
    if (button == LeaderBoardButton::World)
        Refill(FillTopList(monthly ? all.MonthlyGlobalLeaderboardController
                                   : all.AllTimeGlobalLeaderboardController));
    if (button == LeaderBoardButton::Region)
        Refill(FillTopList(monthly ? all.MonthlyRegionLeaderboardController
                                   : all.AllTimeRegionLeaderboardController));
    if (button == LeaderBoardButton::Friends)
        Refill(FillFriendsList(monthly ? all.MonthlyFriendsLeaderboardController
                                       : all.AllTimeFriendsLeaderboardController));
}

void LeaderboardUIController::ShowPeriod(bool monthly) {
    MontlyButtonActive->SetActive(monthly);
    MontlyButtonPassive->node.SetActive(!monthly);
    AllTimeButtonActive->SetActive(!monthly);
    AllTimeButtonPassive->node.SetActive(monthly);
    // A quick change of tabs would otherwise leave two fades working on the same node.
    CancelTweens(*RemainingTextBg);
    FadeTo(*RemainingTextBg, monthly ? 1 : 0, 0.35f);
    ScoreText->text =
        Markup(FormatN0(monthly ? LeaderboardDataController::instance->MontlyScore : Progress().score()));
}

void LeaderboardUIController::ShowBoardButtons(bool waiting) {
    const Ref<Button> buttons[] = {WorldButton, RegionButton, FriendsButton};
    for (const Ref<Button>& button : buttons) {
        // The enum's value is the index into the array, so both must keep the same order: Region
        // is 1 and selects RegionButton.
        const bool selected = button == buttons[static_cast<int>(ActiveLeaderBoardButton)];
        // The selected button stays disabled, so tapping it cannot fetch the same board again.
        button->SetEnabled(!selected && !waiting);
        Box& look = *button->node.GetInChildren<Box>();
        look.color = selected ? selectedColor : unselectedColor;
        look.edge = selected ? 7 : 0;
    }
}

// The notice may be left from an earlier choice of the friends board, so each refill hides it
// before its sequence decides anew.
void LeaderboardUIController::ResetList() {
    RankingPanel::ResetList();
    FacebookPanel->SetActive(false);
}

// The tabs and board buttons are locked during a fetch. The base ResetList also calls this with
// false, which unlocks them if the previous fill was stopped while waiting.
void LeaderboardUIController::SetWaiting(bool waiting) {
    RankingPanel::SetWaiting(waiting);
    MontlyButtonPassive->SetEnabled(!waiting);
    AllTimeButtonPassive->SetEnabled(!waiting);
    ShowBoardButtons(waiting);
}

Sequence LeaderboardUIController::FillTopList(BasicLeaderboardController& board) {
    board.GetLeaderboardRecords();
    if (!co_await AwaitFetch(board)) co_return;
    // Any outcome other than Ready, an error included, shows the no-data panel here.
    NoDataPanel->SetActive(board.LeaderboardStatus != LeaderboardStatus::Ready);
    int shown = 0;
    for (const nakama::Record& record : board.LeaderboardRecords) {
        AddRow(board, record);
        // The separator follows the row numbered TopLimit: with a limit of 3 it stands between the
        // third and fourth rows. A shorter list gets none.
        if (++shown == board.TopLimit && board.UseSeparator) separatorTemplate->Copy(*list->content);
    }
    StartCheckingVisible();
}

Sequence LeaderboardUIController::FillFriendsList(BasicFriendsLeaderboardController& board) {
    // Without the social account no request is made; the notice takes the list's place.
    if (!Online().IsFacebookUsed()) co_return FacebookPanel->SetActive(true);
    board.GetLeaderboardRecords();
    if (!co_await AwaitFetch(board)) co_return;
    // Unlike the top list, an error gets a warning of its own and not the no-data panel.
    NoDataPanel->SetActive(board.LeaderboardStatus == LeaderboardStatus::Nodata);
    if (board.LeaderboardStatus == LeaderboardStatus::Error)
        ScreenManager().ShowWarningPanel("Hata oluştu! Daha sonra tekrar deneyiniz.", false);
    int place = 0;
    for (const nakama::Record& record : board.LeaderboardRecords) {
        // Places are counted from the order of the records. With a limit of 50, records 1 to 50
        // become rows; a later one is skipped unless it is the player's, which goes straight to
        // the pinned copy. No list row exists then, so StartCheckingVisible starts nothing and the
        // copy stays pinned.
        if (++place <= board.Limit) {
            AddRow(board, record, place);
        } else if (record.OwnerId == Online().UserId()) {
            PinOwnRow(Online().OwnUser(), record);
        }
    }
    StartCheckingVisible();
}

/// A tutorial that cannot be shown now waits for its next chance.
bool LeaderboardUIController::MayTeach() const {
    return ScreenManager().ActiveScreen() == Screens::LeaderBoardPanel &&
           !NewTutorialController::instance->TutorialPanel->IsActive();
}

void LeaderboardUIController::OnOwnRowPinned() {
    constexpr const char* key = "ProfileButtonTutorialShowed";
    // The mark is written only after the tutorial was shown, so a refusal by MayTeach leaves it
    // due for the next time the row is pinned.
    if (Prefs().GetInt(key) != 0 || !MayTeach()) return;
    NewTutorialController::instance->PointAtOwnRow();
    Prefs().SetInt(key, 1);
}

void LeaderboardUIController::CheckShareTutorial() {
    constexpr const char* key = "ShareButtonTutorialShowed";
    constexpr int due = 3;
    const int openings = Prefs().GetInt(key);
    // The stored count goes 0, 1, 2, 3 over the first three checks. At 3 the tutorial is shown if
    // MayTeach allows and the count becomes 4, which ends the matter; if not, it stays at 3 and
    // the next check tries again.
    if (openings > due || (openings == due && !MayTeach())) return;
    if (openings == due) NewTutorialController::instance->PointAtShareButton();
    Prefs().SetInt(key, openings + 1);
}

void LeaderboardButtonController::HandleClick() {
    LogInfo("opening leaderboard....");
    if (WarnIfOffline()) return;
    const Screens screen = ScreenManager().ActiveScreen();
    if (screen == Screens::LevelFinishPanel)
        RemoteConfigController::AddFirebaseEvent("leaderboard_levelfinish_clicked");
    if (screen == Screens::WelcomeScreen)
        RemoteConfigController::AddFirebaseEvent("leaderboard_mainscreen_clicked");
    LeaderboardUIController::instance->OpenLeaderboardPanel();
}

std::string LeaderboardButtonController::LockedWarning() const {
    return fmt::format("Sıralamanı görebilmek için <b>{}</b>. seviyeye ulaş!",
                       RemoteConfigController::NakamaFeatureStartIndex);
}

}  // namespace dizava
