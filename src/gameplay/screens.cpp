/*
 * Names the screens and keeps the panels' claims in order. A SavedScreen holds its own screen and
 * entry number, while GameManager holds the counter and the list of references to claims. Entering
 * puts a claim at the end of that list and restoring takes it out from wherever it stands. Both
 * need GameManager::instance to exist.
 */
#include "gameplay/screens.hpp"

#include "gameplay/game_manager.hpp"

namespace dizava {

std::string_view ScreenName(Screens screen) {
    switch (screen) {
        case Screens::None: return "None";
        case Screens::Gameplayscreen: return "Gameplayscreen";
        case Screens::WelcomeScreen: return "WelcomeScreen";
        case Screens::MainLevelScreen: return "MainLevelScreen";
        case Screens::SubLevelScreen: return "SubLevelScreen";
        case Screens::SettingsPanel: return "SettingsPanel";
        case Screens::ShopPanel: return "ShopPanel";
        case Screens::RatePanel: return "RatePanel";
        case Screens::WatchPanel: return "WatchPanel";
        case Screens::DialogAdPanel: return "DialogAdPanel";
        case Screens::DictionaryPanelMain: return "DictionaryPanelMain";
        case Screens::DictionaryPanelSub: return "DictionaryPanelSub";
        case Screens::DictionaryTutorialPanel: return "DictionaryTutorialPanel";
        case Screens::FacebookInvitePanel: return "FacebookInvitePanel";
        case Screens::LevelFinishPanel: return "LevelFinishPanel";
        case Screens::OfferWallScreen: return "OfferWallScreen";
        case Screens::PickUpHintScreen: return "PickUpHintScreen";
        case Screens::PassportPanel: return "PassportPanel";
        case Screens::ProfileEditPanel: return "ProfileEditPanel";
        case Screens::FacebookConnectPanel: return "FacebookConnectPanel";
        case Screens::LeaderBoardPanel: return "LeaderBoardPanel";
        case Screens::JoinTournamentPanel: return "JoinTournamentPanel";
        case Screens::TournamentListBoardPanel: return "TournamentListBoardPanel";
        case Screens::RewardTournamentPanel: return "RewardTournamentPanel";
        case Screens::NoWifiPanel: return "NoWifiPanel";
        case Screens::TournamentSeasonPanel: return "TournamentSeasonPanel";
        case Screens::GeneralPopUp: return "GeneralPopUp";
        case Screens::TeamInfoWithoutMembersPopUp: return "TeamInfoWithoutMembersPopUp";
        case Screens::TeamPanel: return "TeamPanel";
        case Screens::ExitConfirmPopUp: return "ExitConfirmPopUp";
    }
    // Reached by a value that has no case above, such as 14, which the enum skips.
    return "None";
}

void SavedScreen::Enter(Screens screen) {
    // Taking out the old claim first keeps a panel from standing in the list twice: with claims A
    // and B held, entering A again leaves B, A. It must come before the assignment below, because
    // Restore sets the screen to None.
    Restore();
    screen_ = screen;
    entered_ = ++GameManager::instance->claimsEntered_;
    GameManager::instance->claims_.emplace_back(*this);
}

void SavedScreen::Restore() {
    screen_ = Screens::None;
    // Erases by equality, so a claim in the middle goes without disturbing the order of the rest.
    std::erase(GameManager::instance->claims_, Ref<SavedScreen>(*this));
}

}  // namespace dizava
