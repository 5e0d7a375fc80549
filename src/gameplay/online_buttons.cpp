#include "gameplay/online_buttons.hpp"

namespace dizava {

void InitOnlineButtons() {
    // WIRE(online): ProfileButtonController.InitButton

    // WIRE(competition): LeaderboardButtonController.InitButton

    // WIRE(teams): TeamButtonController.InitButton
}

void ShowOnlineButtons([[maybe_unused]] bool withTeams) {
    // WIRE(online): ProfileButtonController.ShowButton

    // WIRE(competition): LeaderboardButtonController.ShowButton

    // WIRE(teams): if (withTeams) TeamButtonController.ShowButton
}

void HideOnlineButtons() {
    // WIRE(online): ProfileButtonController.HideButton

    // WIRE(competition): LeaderboardButtonController.HideButton, TournamentButtonController.HideButton

    // WIRE(teams): TeamButtonController.HideButton
}

}  // namespace dizava
