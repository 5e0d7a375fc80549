/*
 * Passes each request on to the controllers of the online buttons, whose instances must exist by
 * then.
 */
#include "gameplay/online_buttons.hpp"

#include "competition/leaderboard_ui_controller.hpp"
#include "competition/tournament_button_controller.hpp"
#include "online/profile_button_controller.hpp"
#include "teams/team_button_controller.hpp"

namespace dizava {

void InitOnlineButtons() {
    ProfileButtonController::instance->InitButton();

    LeaderboardButtonController::instance->InitButton();
    TeamButtonController::instance->InitButton();
}

void ShowOnlineButtons(bool withTeams) {
    ProfileButtonController::instance->ShowButton();

    LeaderboardButtonController::instance->ShowButton();
    // Without teams this button simply stays where InitOnlineButtons put it.
    if (withTeams) TeamButtonController::instance->ShowButton();
}

void HideOnlineButtons() {
    ProfileButtonController::instance->HideButton();

    LeaderboardButtonController::instance->HideButton();
    // ShowOnlineButtons does not bring this one back, so a caller that wants it again has to show
    // it itself.
    TournamentButtonController::instance->HideButton();
    TeamButtonController::instance->HideButton();
}

}  // namespace dizava
