/*
 * Decides which screen counts as active, starts the game for a new or returning player, and opens
 * and closes the exit dialog, the inform panels and the sliding notice. Panels that enter a screen
 * lie over one base screen, and ActiveScreen reads that stack from the top. The inform panels
 * enter no screen here and hold the Back key through backButtonDisabled instead, until they are
 * closed.
 */
#include "gameplay/game_manager.hpp"

#include "engine/image.hpp"
#include "engine/input.hpp"
#include "engine/text.hpp"
#include "gameplay/back_key_catcher.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"
#include "gameplay/tutorial_controller.hpp"
#include "meta/dialog_motion.hpp"
#include "meta/general_pop_up.hpp"
#include "meta/owed_coins.hpp"
#include "meta/shop_controller.hpp"

namespace dizava {
namespace {

constexpr float exitDialogSeconds = 0.2f;
constexpr Vec2 noticeHidden{0, 350}, noticeShown{0, -25};

}  // namespace

Screens GameManager::ActiveScreen() const {
    // Runs from the newest claim to the oldest and skips empty references; with none left, the
    // base screen answers.
    for (auto claim = claims_.rbegin(); claim != claims_.rend(); ++claim) {
        if (*claim) return (*claim)->Screen();
    }
    return baseScreen_;
}

void GameManager::SetBaseScreen(Screens screen) {
    baseScreen_ = screen;
    // The finish panel still belongs to the level, so only a move to some other base screen leaves
    // it.
    if (screen != Screens::Gameplayscreen && screen != Screens::LevelFinishPanel)
        LevelManager::instance->LeaveLevel();
}

void GameManager::Start() {
    OwedCoins::PayArrears();
    CrossPromoOnMainScreen->anchoredPosition.x = promotionHiddenX;
    Sounds().PlayGameMenuBG();
    // With no level completed the game goes straight into play and keeps the tutorial controller,
    // which is destroyed for everyone else.
    if (Progress().highestPuzzleIndex() == 0) return StartNewPlayer();
    TutorialController::instance->node.Destroy();
    OpenWelcomeScreen();
}

void GameManager::StartNewPlayer() {
    backButtonDisabled = true;
    SetBaseScreen(Screens::Gameplayscreen);
    // The welcome screen is not seen, even for the one frame that closing it takes.
    WellcomeScreenUI->SetActive(false);
    CloseWellcomeScreen();
    LevelManager::instance->InitializeLevel();
    prescreen = PreviousScreen::WellcomeScreen;
    ShopController::instance->UpdateShopWithCurrentCredit();
}

void GameManager::Update() {
    // Catch is asked only on a release of Back, and Back runs only if Catch declines it.
    if (Input::Current().BackReleased() && !BackKeyCatcher::Catch()) Back();
}

void GameManager::OpenExitConfirmPopUp() {
    exitScreen_.Enter(Screens::ExitConfirmPopUp);
    Sounds().PlaySoundFx("pop");
    OpenDialog(*exitConfirmPopUp, {.seconds = exitDialogSeconds});
}

void GameManager::CloseExitConfirmPopUp() {
    exitScreen_.Restore();
    Sounds().PlayButtonClick();
    CloseDialog(*exitConfirmPopUp, exitDialogSeconds);
}

void GameManager::QuitGame() {
    Engine::Current().RequestQuit();
}

void GameManager::OpenInformPanel(Node& panel) {
    Sounds().PlaySoundFx("pop");
    backButtonDisabled = true;
    OpenDialog(panel);
}

// These open in the middle of a level's start, which goes on to free the Back key.
void GameManager::OpenInformPanelHoldingBack(Node& panel) {
    OpenInformPanel(panel);
    // Sets the block again on each step of the opening motion. While it is already on, BackBlock
    // keeps its old claim count; after being freed it takes a new one.
    Tween(panel, DialogMotion().seconds, [this](float) { backButtonDisabled = true; });
}

void GameManager::CloseInformPanel(Node& panel) {
    Sounds().PlayButtonClick();
    backButtonDisabled = false;
    CloseDialog(panel);
}

void GameManager::ShowWarningPanel(const Markup& text, bool Info) {
    InfoPanel->Get<Box>()->color = Info ? InfoColor : WarningColor;
    InfoPanelText->text = text;
    CancelTweens(*InfoPanel);
    InfoPanel->anchoredPosition = noticeHidden;
    MoveTo(*InfoPanel, noticeShown, 0.25f);
    // The 2.25 seconds include the 0.25 of sliding in, so the notice rests for 2 seconds.
    After(2.25f, [this] { MoveTo(*InfoPanel, noticeHidden, 0.5f); });
}

}  // namespace dizava
