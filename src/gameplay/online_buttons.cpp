#include "gameplay/online_buttons.hpp"

#include "competition/leaderboard_ui_controller.hpp"
#include "competition/tournament_button_controller.hpp"
#include "online/profile_button_controller.hpp"

namespace dizava {

void InitOnlineButtons() {
    ProfileButtonController::instance->InitButton();

    LeaderboardButtonController::instance->InitButton();

    // WIRE(teams): TeamButtonController.InitButton
}

void ShowOnlineButtons([[maybe_unused]] bool withTeams) {
    ProfileButtonController::instance->ShowButton();

    LeaderboardButtonController::instance->ShowButton();

    // WIRE(teams): if (withTeams) TeamButtonController.ShowButton
}

void HideOnlineButtons() {
    ProfileButtonController::instance->HideButton();

    LeaderboardButtonController::instance->HideButton();
    TournamentButtonController::instance->HideButton();

    // WIRE(teams): TeamButtonController.HideButton
}

}  // namespace dizava
