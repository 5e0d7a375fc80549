/*
 * Draws the tournament button from the shared tournament state and the connection, and routes its
 * clicks. SetButtonAppearance picks the texts and, for a joined round, arms a countdown that
 * Update then counts down. At zero, Update schedules a fresh status request, whose outcome
 * AnnounceEnd reports. The button status lives in the tournament itself, so going offline is
 * recorded there, where the other classes see it too.
 */
#include "competition/tournament_button_controller.hpp"

#include "base/text.hpp"
#include "competition/countdown.hpp"
#include "competition/tournament_controller.hpp"
#include "competition/tournament_pop_ups.hpp"
#include "competition/tournament_star_controller.hpp"
#include "competition/tournament_ui_controller.hpp"
#include "engine/text.hpp"
#include "gameplay/shortcuts.hpp"
#include "online/internet_connection_checker.hpp"

namespace dizava {
namespace {

using enum TournamentButtonStatus;

// HandleClick compares the label with this text and ignores the click on a match, so it is a state
// marker as well as wording.
constexpr const char* calculating = "HESAPLANIYOR";

// Gives a reference, so assigning to it changes the tournament's own state and not a copy.
TournamentButtonStatus& Status() {
    return CurrentTournament().TournamentButtonStatus;
}

std::string PlaceText() {
    return fmt::format("#{}", CurrentTournament().Rank);
}

}  // namespace

void TournamentButtonController::SetButtonAppearance() {
    // Switched off first so that a countdown armed earlier cannot overwrite the texts set below;
    // SetCounter arms it again for a joined round.
    ControlForCounter = false;
    if (!HasInternet()) {
        RankText->text = "TURNUVA";
        SetNoInternet();
        Status() = ShowWithNoInternet;
        return;
    }
    if (Status() == Hide) {
        HideButton();  // a show may still be waiting for this status
        return InitButton();
    }
    SetInternet();
    if (Status() == ShowWithNewTitle) {
        InfoText->text = "YENİ";
        RankText->text = "TURNUVA";
    } else if (Status() == ShowWithResultTitle) {
        InfoText->text = "SONUÇLAR";
        RankText->text = Markup(PlaceText());
    } else if (Status() == ShowWithCounter) {
        SetCounter();
        RankText->text = Markup(PlaceText());
    }
    if (ScreenManager().BaseScreen() == Screens::WelcomeScreen) ShowButton();
}

void TournamentButtonController::SetNoInternet() {
    InfoText->text = "ÇEVRİMDIŞI";
    SetLook(false);
}

void TournamentButtonController::SetLook(bool online) {
    RibbonFront->tint = RibbonBack->tint = online ? colors::white : colors::black.WithAlpha(0.5f);
    Ibre->SetActive(online);
    NoWifi->SetActive(!online);
}

void TournamentButtonController::SetCounter() {
    // Holds a moment on the RealTime clock, not a duration, so Update just subtracts the present
    // time and late frames add no drift.
    RemainingSecondsNextTournament =
        RealTimeAt(DateTime::FromUnixSeconds(CurrentTournament().EndActiveDateInSeconds));
    ControlForCounter = true;
}

void TournamentButtonController::Update() {
    if (!ControlForCounter) return;
    const double left = RemainingSecondsNextTournament - RealTime();
    // Falls at zero or below, and later calls then return at the top, so each armed countdown
    // schedules one request.
    ControlForCounter = left > 0;
    InfoText->text = Markup(ControlForCounter ? FormatHours(left) : calculating);
    if (!ControlForCounter) After(2, [this] { SetTournametStatusForRecentlyEndedTournament(); });
    if (ControlForCounter) RequestFrameForCountdown(RemainingSecondsNextTournament);
}

Sequence TournamentButtonController::AnnounceEnd() {
    if (!co_await TournamentController::instance->RequestStatus()) co_return;
    // An answered request may still have been unreadable or name another phase, so the applied
    // state decides.
    if (CurrentTournament().TournamentStatus != TournamentStatus::resultTime) co_return;
    ScreenManager().ShowWarningPanel("Turnuva bitti! Şimdi ödül zamanı!", true);
    if (ScreenManager().BaseScreen() == Screens::Gameplayscreen)
        TournamentStarController::instance->HideButton();
}

void TournamentButtonController::HandleClick() {
    if (!IsBackendReachable()) return TournamentPopUps::instance->OpenNoWifiPanel();
    if (InfoText->text.str() == calculating) return;
    if (Status() == ShowWithNewTitle) return TournamentPopUps::instance->OpenJoinTournamentPanel();
    // Other statuses do nothing on a click.
    if (Status() == ShowWithCounter || Status() == ShowWithResultTitle)
        TournamentUIController::instance->OpenLeaderboardPanel();
}

void TournamentButtonController::ShowButton() {
    LevelUpAnim->SetActive(false);
    SideButton::ShowButton();
}

Sequence TournamentButtonController::ShowSequence() {
    if (Status() == Hide || Status() == None) co_return InitButton();
    // A reply may change the status during this wait, so it is read again below. On the finish
    // panel the button then slides in only for a joined, running round.
    co_await Until([] { return CurrentTournament().Ready; });
    if (ScreenManager().BaseScreen() != Screens::LevelFinishPanel || Status() == ShowWithCounter)
        co_return SlideIn();
    LogInfo("break a takildik");
}

void TournamentButtonController::HideButton() {
    LevelUpAnim->SetActive(false);
    SideButton::HideButton();
    Button->SetScale(1);  // it may have been swelling with the level's stars
}

void TournamentButtonController::SetButtonAppearanceForLevelEnd() {
    // The label still holds the place from before the level: "#12" gives 12, while a title such as
    // TURNUVA gives no number and ends the method.
    const std::optional<int> previous = ParseInt(ReplaceAll(RankText->text.str(), "#", ""));
    if (!IsReadyForLevelEndScreen || !previous) return;
    RankText->text = Markup(PlaceText());
    LogInfo("prerank {} tourrank:{}", *previous, CurrentTournament().Rank);
    // A smaller number is a better place: going from 12 to 9 celebrates, while 9 to 12 or no
    // change does not.
    if (CurrentTournament().Rank < *previous) LevelUpAnim->SetActive(true);
}

}  // namespace dizava
