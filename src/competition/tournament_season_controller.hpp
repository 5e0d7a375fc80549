#pragma once

#include "online/player_metadata.hpp"
#include "progress/singletons.hpp"

namespace dizava {

/// The crown season, and the player's own metadata record.
class TournamentSeasonController final : public SingletonBehaviour<TournamentSeasonController> {
public:
    PlayerMetadata playerMetadata;
    bool playerMetadataIsReady = false;
    /// The player's total in the current season.
    int crownPoint = 0;
    /// 0 north, 1 east, 2 south, 3 west.
    int seasonIndex = 0;

    void SetMetaDataAndSeasonStuff();
    /// Reads the record from the account.
    void SetPlayerMetadata();
    void OpenCrownPanel();
    void CloseCrownPanel();
};

}  // namespace dizava
