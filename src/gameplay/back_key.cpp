/*
 * Decides what the Back key does in the game's screens. A press is dropped while the key is
 * blocked; otherwise it clicks, stops what LevelManager has running in `co`, and closes the
 * tutorial panel if that is up. Failing that, the active screen picks the controller that handles
 * it. The closing itself is left to those controllers.
 */
#include "competition/leaderboard_ui_controller.hpp"
#include "competition/tournament_controller.hpp"
#include "competition/tournament_pop_ups.hpp"
#include "competition/tournament_ui_controller.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/new_tutorial_controller.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/dictionary_controller.hpp"
#include "meta/passport_controller.hpp"
#include "meta/rate_controller.hpp"
#include "meta/settings_controller.hpp"
#include "meta/shop_controller.hpp"
#include "online/facebook_controller.hpp"
#include "online/portrait_controllers.hpp"
#include "online/profile_edit_controller.hpp"
#include "teams/team_menu_ui.hpp"

namespace dizava {

// The last claim in the list that still refers to something decides; emptied ones are passed over.
// If it was entered after the key was disabled, the key works for it: disabled at 10 and entered
// at 12 is free, entered at 8 or at 10 is blocked. With no such claim the block holds.
bool GameManager::IsBackBlocked() const {
    if (!backButtonDisabled) return false;
    for (auto claim = claims_.rbegin(); claim != claims_.rend(); ++claim) {
        if (*claim) return (*claim)->Entered() <= backButtonDisabled.Since();
    }
    return true;
}

void GameManager::Back() {
    // This comes first, so a blocked press makes no sound and stops nothing.
    if (IsBackBlocked()) return;
    Sounds().PlayButtonClick();
    LevelManager::instance->co.Stop();
    NewTutorialController& tutorial = *NewTutorialController::instance;
    // The tutorial panel is asked for by its node and not by the active screen, so it has to be
    // tried before the switch, or the screen would be closed instead.
    if (tutorial.TutorialPanel->IsActive()) return tutorial.CloseTutorialPanel();
    CloseActiveScreen();
}

void GameManager::CloseActiveScreen() {
    // This is bound before the switch, so the dictionary controller has to exist whichever screen
    // is active.
    DictionaryController& dictionary = *DictionaryController::instance;
    switch (ActiveScreen()) {
        case Screens::Gameplayscreen: return ReturnFromGameplay();
        case Screens::WelcomeScreen: return OpenExitConfirmPopUp();
        case Screens::ExitConfirmPopUp: return CloseExitConfirmPopUp();

        // A pending section gift is collected plain, as by the panel's own back control; a finish panel
        // without one keeps the Back key to its buttons.
        case Screens::LevelFinishPanel: {
            LevelManager& level = *LevelManager::instance;
            if (level.ReturnWithSectionCompletionGift) level.OnClickBackButton();
            return;
        }

        case Screens::MainLevelScreen:
        case Screens::SubLevelScreen: return BackButtonOnMainMenuPanel();
        case Screens::SettingsPanel: return SettingsController::instance->CloseSettingsPanel();
        case Screens::ShopPanel: return ShopController::instance->CloseShopPanel();
        case Screens::WatchPanel: return ShopController::instance->CloseVideoPanel();
        case Screens::RatePanel: return RateController::instance->CloseRatePanel();
        case Screens::PassportPanel: return PassportController::instance->ClosePassPortPanel();

        case Screens::DictionaryPanelMain: return dictionary.CloseDictionaryPanel();
        case Screens::DictionaryPanelSub:
            // When opened for one word, the sub panel closes the whole dictionary; otherwise Back
            // is left to the dictionary itself.
            return dictionary.forOneWord ? dictionary.CloseDictionaryPanel() : dictionary.Back();

        case Screens::FacebookInvitePanel: return FacebookController::instance->CloseFacebookPanel();
        case Screens::ProfileEditPanel: return ProfileEditController::instance->CloseProfileEditPanel();
        case Screens::TournamentSeasonPanel:
            return PortraitUIController::instance->CloseCrownAndPortraitPanel();

        case Screens::LeaderBoardPanel: return LeaderboardUIController::instance->CloseLeaderboardPanel();
        case Screens::JoinTournamentPanel:
            // This runs the button's own handler, as the reward panel below does, so a change to
            // what the button does changes the Back key too.
            return TournamentController::instance->OnclickJoinTournamentButton();
        case Screens::TournamentListBoardPanel:
            return TournamentUIController::instance->CloseLeaderboardPanel();
        case Screens::RewardTournamentPanel: return TournamentPopUps::instance->OnClickRewardButton();
        case Screens::NoWifiPanel: return TournamentPopUps::instance->CloseNoWifiPanel();

        case Screens::TeamPanel: return Teams().Back();

        // A screen not named above stays open, though the click has sounded and `co` was stopped
        // by then.
        default: return;
    }
}

void GameManager::ReturnFromGameplay() {
    // Where the player came from decides where Back leads; with a `prescreen` other than these
    // two, nothing is opened.
    if (prescreen == PreviousScreen::WellcomeScreen) OpenWelcomeScreen();
    if (prescreen == PreviousScreen::SubLevelScreen)
        OpenSubLevelPanel(LevelManager::instance->level.puzzleLevel);
}

}  // namespace dizava
