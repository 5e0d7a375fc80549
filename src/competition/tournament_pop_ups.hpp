#pragma once

#include "gameplay/screens.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Button;
class Text;

/// The invitation to join, the reward, and the notice that there is no connection.
class TournamentPopUps final : public SingletonBehaviour<TournamentPopUps> {
public:
    Wired<Ref<Node>> JoinTournamentPanel{"JoinTournamentPanel"};
    Wired<Ref<Node>> RewardTournamentPanel{"RewardTournamentPanel"};
    Wired<Ref<Node>> NoWifiPanel{"NoWifiPanel"};
    Wired<Ref<Text>> RankInfoText{"RankInfoText"};
    Wired<Ref<Text>> RewardCoinAmountText{"RewardCoinAmountText"};
    Wired<Ref<Text>> RewardCrownPointAmountText{"RewardCrownPointAmountText"};
    Wired<Ref<Button>> CollectButton{"CollectButton"};
    /// The place whose reward is on offer.
    int Rank = 0;

    void OpenPanel(Node& panel, Screens screen);
    void ClosePanel(Node& panel);

    void OpenJoinTournamentPanel() { OpenPanel(*JoinTournamentPanel, Screens::JoinTournamentPanel); }
    void CloseJoinTournamentPanel() { ClosePanel(*JoinTournamentPanel); }
    void OpenNoWifiPanel();
    void CloseNoWifiPanel() { ClosePanel(*NoWifiPanel); }
    /// Opens only when the player's place has a reward that is still to be paid.
    void OpenRewardTournamentPanel();
    void CloseRewardTournamentPanel() { ClosePanel(*RewardTournamentPanel); }
    void OnClickRewardButton();

private:
    SavedScreen currentScreen;
};

}  // namespace dizava
