#include "gameplay/online_buttons.hpp"

#include "online/profile_button_controller.hpp"

namespace dizava {

void InitOnlineButtons() {
    ProfileButtonController::instance->InitButton();

    // WIRE(competition): LeaderboardButtonController.InitButton

    // WIRE(teams): TeamButtonController.InitButton
}

void ShowOnlineButtons([[maybe_unused]] bool withTeams) {
    ProfileButtonController::instance->ShowButton();

    // WIRE(competition): LeaderboardButtonController.ShowButton

    // WIRE(teams): if (withTeams) TeamButtonController.ShowButton
}

void HideOnlineButtons() {
    ProfileButtonController::instance->HideButton();

    // WIRE(competition): LeaderboardButtonController.HideButton, TournamentButtonController.HideButton

    // WIRE(teams): TeamButtonController.HideButton
}

}  // namespace dizava
