/*
 * Shows the side button to the team menu with the team's badge, or a panel for players without
 * one. The badge text is kept between calls: SetTeamBadge fills it only when empty, and
 * ChangeTeamBadge empties it first to take the current one.
 */
#include "teams/team_button_controller.hpp"

#include "gameplay/shortcuts.hpp"
#include "online/nakama_session_manager.hpp"
#include "services/remote_config_controller.hpp"
#include "teams/team_badge.hpp"
#include "teams/team_menu_ui.hpp"

namespace dizava {

void TeamButtonController::Start() {
    SideButton::Start();
    ChangeTeamBadge();
    EnableNotiIcon(false);
}

Sequence TeamButtonController::ShowSequence() {
    co_await NextFrame();
    if (ScreenManager().ActiveScreen() == Screens::Gameplayscreen) co_return;
    // Membership is unknown until both hold, and a badge set earlier could show the look for no
    // team.
    co_await Until([] { return Online().ConnectionSuccess && Teams().TeamResultReady; });
    SetTeamBadge();
    SlideIn();
}

void TeamButtonController::HandleClick() {
    // Offline, the tap ends here: no event is sent and an unread dot stays lit.
    if (WarnIfOffline()) return;
    RemoteConfigController::AddFirebaseEvent("team_button_clicked");
    Teams().OpenTeamMenu();
    EnableNotiIcon(false);
}

void TeamButtonController::SetTeamBadge() {
    NoTeamPanel->SetActive(!Teams().HasUserTeam());
    if (!Teams().HasUserTeam()) {
        // Cleared so that a team joined later does not get the former team's badge.
        TeamBadge->BadgeString.clear();
        return TeamBadge->Hide();
    }
    if (TeamBadge->BadgeString.empty()) TeamBadge->BadgeString = Teams().OwnTeam().AvatarUrl;
    TeamBadge->Show();
}

void TeamButtonController::ChangeTeamBadge() {
    TeamBadge->BadgeString.clear();
    SetTeamBadge();
}

}  // namespace dizava
