#pragma once

#include "online/side_button.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Graphic;

/// The tournament's button on the welcome screen and the finish panel, with its countdown.
class TournamentButtonController final : public SingletonBehaviour<TournamentButtonController, SideButton> {
public:
    /// The icon while online, and while offline.
    Wired<Ref<Node>> Ibre{"Ibre"};
    Wired<Ref<Node>> NoWifi{"NoWifi"};
    Wired<Ref<Node>> RibbonFront{"RibbonFront"};
    Wired<Ref<Node>> RibbonBack{"RibbonBack"};
    /// The title or countdown, and the place.
    Wired<Ref<Text>> InfoText{"InfoText"};
    Wired<Ref<Text>> RankText{"RankText"};
    Wired<Ref<Node>> LevelUpAnim{"LevelUpAnim"};
    /// The finished level's stars have reached the server.
    bool IsReadyForLevelEndScreen = false;

    void SetButtonAppearance();
    /// Shows the place that the level has earned, and celebrates a better one.
    void SetButtonAppearanceForLevelEnd();
    void SetTournametStatusForRecentlyEndedTournament() { Run(AnnounceEnd()); }

    void ShowButton() override;
    void HideButton() override;
    void HandleClick() override;
    void Update() override;
    bool UpdatesByItself() const override { return false; }

private:
    Sequence ShowSequence() override;
    Sequence AnnounceEnd();
    void SetCounter();
    void SetInternet() { SetLook(true); }
    void SetNoInternet();
    void SetLook(bool online);

    double RemainingSecondsNextTournament = 0;
    bool ControlForCounter = false;
};

}  // namespace dizava
