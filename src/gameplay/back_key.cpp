#include "gameplay/level_manager.hpp"
#include "gameplay/new_tutorial_controller.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/dictionary_controller.hpp"

namespace dizava {

void GameManager::Back() {
    if (backButtonDisabled) return;
    Sounds().PlayButtonClick();
    LevelManager::instance->co.Stop();
    NewTutorialController& tutorial = *NewTutorialController::instance;
    if (tutorial.TutorialPanel->IsActive()) return tutorial.CloseTutorialPanel();
    CloseActiveScreen();
}

void GameManager::CloseActiveScreen() {
    DictionaryController& dictionary = *DictionaryController::instance;
    switch (ActiveScreen()) {
        case Screens::Gameplayscreen: return ReturnFromGameplay();
        case Screens::WelcomeScreen: return OpenExitConfirmPopUp();
        case Screens::ExitConfirmPopUp:
            return CloseExitConfirmPopUp();

            // WIRE(meta): MainLevelScreen, SubLevelScreen, SettingsPanel, ShopPanel, RatePanel, WatchPanel,
            // PassportPanel

        case Screens::DictionaryPanelMain: return dictionary.CloseDictionaryPanel();
        case Screens::DictionaryPanelSub:
            return dictionary.forOneWord ? dictionary.CloseDictionaryPanel() : dictionary.Back();

            // WIRE(online): FacebookInvitePanel, ProfileEditPanel, TournamentSeasonPanel

            // WIRE(competition): LeaderBoardPanel, JoinTournamentPanel, TournamentListBoardPanel,
            // RewardTournamentPanel, NoWifiPanel

            // WIRE(teams): TeamPanel

        default: return;
    }
}

void GameManager::ReturnFromGameplay() {
    if (prescreen == PreviousScreen::WellcomeScreen) OpenWelcomeScreen();
    // WIRE(meta): SubLevelScreen -> OpenSubLevelPanel
}

}  // namespace dizava
