#pragma once

#include "competition/ranking_panel.hpp"

namespace dizava {

class CrownScroller;

/// The tournament's list, with the crown track and the countdown to its end.
class TournamentUIController final : public SingletonBehaviour<TournamentUIController, RankingPanel> {
public:
    BasicTournamentListController basicTournamentListController;
    Wired<Ref<CrownScroller>> crownScroller{"crownScroller"};
    Wired<Ref<Node>> ContinuePanelInFinishHeader{"ContinuePanelInFinishHeader"};

    /// Once the results are in, the reward is offered over it.
    void OpenLeaderboardPanel();
    /// Without the list.
    void OpenLeaderboardPanelForReward();
    void LoadAndShowLeaderBoard() { Refill(FillList()); }
    void CloseLeaderboardPanel() override;
    /// Transparent, but still open.
    void HideLeaderboardPanel() { ParentPanel->alpha = 0; }
    void OnClickContinueButton();

    void Update() override;
    bool UpdatesByItself() const override { return false; }

private:
    Sequence FillList();

    double RemainingSecondsNextTournament = 0;
    bool ControlForUpdate = false;
};

}  // namespace dizava
