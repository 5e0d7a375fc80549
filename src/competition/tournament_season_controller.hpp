#pragma once

#include "competition/crown_rules.hpp"
#include "online/player_metadata.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class CrownScroller;
class Text;
class TournamentSeason;

/// The running crown season, the player's own metadata with its crown points, and the profile's crown panel.
class TournamentSeasonController final : public SingletonBehaviour<TournamentSeasonController> {
public:
    PlayerMetadata playerMetadata;
    bool playerMetadataIsReady = false;
    /// The player's total in the running season.
    int crownPoint = 0;
    int seasonIndex = 0;

    Wired<Ref<Node>> CrownPanel{"CrownPanel"};
    Wired<std::vector<Ref<TournamentSeason>>> tournamentSeasons{"tournamentSeasons"};
    Wired<Ref<CrownScroller>> RankPanelCrownScroller{"RankPanelCrownScroller"};
    Wired<Ref<CrownScroller>> ProfilePanelCrownScroller{"ProfilePanelCrownScroller"};
    Wired<Ref<Text>> seasonTitle{"seasonTitle"};
    Wired<Ref<Text>> seasonDateTitle{"seasonDateTitle"};

    /// Reads the account's record, and works out the season.
    void SetMetaDataAndSeasonStuff();
    void SetPlayerMetadata();
    void SetSeasonIndex();
    /// Adds to the running season's total, up to the cap. A gain is kept on the device until
    /// UploadCrownPoints succeeds.
    void SetCrownPoint(int point);
    Sequence UploadCrownPoints();
    /// 0 until the record has been read.
    int PointsIn(int season) const;

    void OpenCrownPanel();
    void CloseCrownPanel();
    void SetTitles();

    static DateTime GetFirstFridayofMonth(int year, int month) { return FirstFridayOf(year, month); }
    static std::string GetMonthName(DateTime date) { return UpperMonthName(date); }

private:
    void RestoreUnsentPoints();
};

inline TournamentSeasonController& Seasons() {
    return *TournamentSeasonController::instance;
}

}  // namespace dizava
