#pragma once

#include <string_view>

#include "base/lifetime.hpp"

namespace dizava {

enum class Screens {
    None = 0,
    Gameplayscreen = 1,
    WelcomeScreen = 2,
    MainLevelScreen = 3,
    SubLevelScreen = 4,
    SettingsPanel = 5,
    ShopPanel = 6,
    RatePanel = 7,
    WatchPanel = 8,
    DialogAdPanel = 9,
    DictionaryPanelMain = 10,
    DictionaryPanelSub = 11,
    DictionaryTutorialPanel = 12,
    FacebookInvitePanel = 13,
    LevelFinishPanel = 15,
    OfferWallScreen = 16,
    PickUpHintScreen = 17,
    PassportPanel = 18,
    ProfileEditPanel = 19,
    FacebookConnectPanel = 20,
    LeaderBoardPanel = 21,
    JoinTournamentPanel = 22,
    TournamentListBoardPanel = 23,
    RewardTournamentPanel = 24,
    NoWifiPanel = 25,
    TournamentSeasonPanel = 26,
    GeneralPopUp = 27,
    TeamInfoWithoutMembersPopUp = 28,
    TeamPanel = 29,
    ExitConfirmPopUp = 30,
};

std::string_view ScreenName(Screens screen);

/// A panel's claim to be the active screen. Giving it up uncovers whatever lies beneath by then, so panels
/// may close in any order, reopen while open, and stay open while the screen under them changes.
class SavedScreen final : public Referable {
public:
    /// Makes `screen` the active screen; a claim that is already held only changes and comes to the top.
    void Enter(Screens screen);
    /// Does nothing when no claim is held.
    void Restore();
    bool IsEntered() const { return screen_ != Screens::None; }
    Screens Screen() const { return screen_; }
    /// Which entry of a panel this was, counting from the first.
    unsigned Entered() const { return entered_; }

private:
    Screens screen_ = Screens::None;
    unsigned entered_ = 0;
};

}  // namespace dizava
