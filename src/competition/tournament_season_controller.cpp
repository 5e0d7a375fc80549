#include "competition/tournament_season_controller.hpp"

#include "base/json_fields.hpp"
#include "online/nakama_session_manager.hpp"

namespace dizava {

void TournamentSeasonController::SetMetaDataAndSeasonStuff() {
    SetPlayerMetadata();
    // WIRE(competition): SetSeasonIndex, SetCrownPoint(0)
}

void TournamentSeasonController::SetPlayerMetadata() {
    try {
        playerMetadata = PlayerMetadata::FromJson(Online().OwnUser().Metadata);
    } catch (const MalformedJson& error) {
        LogInfo("error ex:{}", error.what());
        playerMetadata = PlayerMetadata::Fresh(0);
    }
    playerMetadataIsReady = true;
}

void TournamentSeasonController::OpenCrownPanel() {
    // WIRE(competition): the crown panel
}

void TournamentSeasonController::CloseCrownPanel() {
    // WIRE(competition): the crown panel
}

}  // namespace dizava
