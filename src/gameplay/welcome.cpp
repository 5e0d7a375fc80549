/*
 * Moves the game between the welcome screen and a level. Opening and closing each run as a
 * sequence kept in one handle, and starting either stops the one before, so the two never work on
 * the same nodes together. ShowWelcome brings the elements in by stages, while HideWelcome swaps
 * the screens and shrinks them. The title and the play button loop in between, until closing
 * cancels them.
 */
#include "base/text.hpp"
#include "competition/platform_leaderboard_bridge.hpp"
#include "competition/tournament_button_controller.hpp"
#include "engine/text.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/online_buttons.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/shop_controller.hpp"
#include "online/nakama_facebook_controller.hpp"
#include "services/my_ad_manager.hpp"

namespace dizava {

void GameManager::Play() {
    Sounds().PlaySoundFx("start");
    // The base screen changes at once, but the visible swap comes a frame later, in HideWelcome.
    SetBaseScreen(Screens::Gameplayscreen);
    CloseWellcomeScreen();
    LevelManager::instance->InitializeLevel();
    prescreen = PreviousScreen::WellcomeScreen;
    MyAdManager::ShowBanner();
}

void GameManager::OpenWelcomeScreen() {
    welcomeTransition_.Stop();
    welcomeTransition_ = Run(ShowWelcome());
}

void GameManager::CloseWellcomeScreen() {
    welcomeTransition_.Stop();
    welcomeTransition_ = Run(HideWelcome());
}

void GameManager::ScaleUpButton(Node& g) {
    CancelTweens(g);
    ScaleTo(g, 1, 0.35f).With(Ease::OutBack);
}

void GameManager::ScaleDown(Node& g) {
    CancelTweens(g);
    ScaleTo(g, 0, 0.25f);
}

void GameManager::HideWelcomeElements() {
    for (const Ref<Node>& element : std::initializer_list<Ref<Node>>{
             SettingsButtonInMainScreen, Ref<Node>(ScoreTextInMainScreen->node), SeyyahnameTextInMainScreen,
             PlayButtonInMainScreen, PassportButtonInMainScreen, LevelButtonInMainScreen}) {
        // Tweens go first, since a running one, such as the play button's pulse, would overwrite
        // the zero scale from which the elements grow.
        CancelTweens(*element);
        element->SetScale(0);
    }
    NakamaFacebookController::instance->InitFBConnectButtonInMainScreen();
    InitOnlineButtons();
}

Sequence GameManager::ShowWelcome() {
    HideWelcomeElements();
    Sounds().PlayGameMenuBG();
    SetBaseScreen(Screens::WelcomeScreen);
    ShopController::instance->UpdateShopWithCurrentCredit();
    ScoreTextInMainScreen->text = Markup(FormatN0(Progress().score()));
    WellcomeScreen->SetActive(true);
    WellcomeScreenUI->SetActive(true);
    GameplayScreen->SetActive(false);
    BackgroundImage->SetActive(false);

    co_await NextFrame();
    // By now the welcome screen has been active for a frame and the gameplay screen is off, so the
    // level is put away out of sight.
    LevelManager::instance->PutAway();

    co_await Seconds(0.2f);
    ScaleUpButton(*SettingsButtonInMainScreen);
    ScaleUpButton(*PassportButtonInMainScreen);
    ScaleUpButton(*LevelButtonInMainScreen);
    ShowOnlineButtons(true);
    // Everything below waits until this sequence has ended.
    co_await OfferLeaderboardTutorial();

    NakamaFacebookController::instance->ShowFBConnectButtonInMainScreen();
    AnimateTitleAndPlayButton();
    TournamentButtonController::instance->ShowButton();

    co_await Seconds(0.3f);
    ScaleTo(ScoreTextInMainScreen->node, 1, 0.3f).With(Ease::OutBack);
    ScaleTo(*SeyyahnameTextInMainScreen, 1, 0.3f).With(Ease::OutBack);

    co_await Seconds(0.35f);
    // Starting from the hidden place makes the promotion slide in even when a stopped transition
    // left it elsewhere.
    CrossPromoOnMainScreen->anchoredPosition.x = promotionHiddenX;
    MoveXTo(*CrossPromoOnMainScreen, promotionShownX, 0.35f).With(Ease::OutBack);
}

void GameManager::AnimateTitleAndPlayButton() {
    classicTextAnim.Cancel();
    // The turns below are relative, so a leftover angle would tilt the whole swing. From zero the
    // title leans to 15 degrees, then swings by -30 to -15 and back.
    classictext->rotation = {};
    classicTextAnim = RotateBy(*classictext, {.x = 15}, 2.5f).With(Ease::OutQuad).OnComplete([this] {
        classicTextAnim = RotateBy(*classictext, {.x = -30}, 5).PingPong();
    });
    playButtonAnim = ScaleTo(*PlayButtonInMainScreen, 1, 0.5f).With(Ease::OutExpo).OnComplete([this] {
        // The completion puts the loop into the same handle, so cancelling the handle works in
        // either stage. The button pulses between 1 and 1.1.
        playButtonAnim = ScaleTo(*PlayButtonInMainScreen, 1.1f, 0.85f).PingPong();
    });
}

Sequence GameManager::HideWelcome() {
    // The wait lets Play return from InitializeLevel before the gameplay screen is switched on.
    co_await NextFrame();
    WellcomeScreenUI->SetActive(false);
    BackgroundImage->SetActive(true);
    GameplayScreen->SetActive(true);
    WellcomeScreen->SetActive(false);
    playButtonAnim.Cancel();
    // The title is not among the elements scaled down below, so its endless swing has to be
    // stopped through its handle.
    classicTextAnim.Cancel();
    for (const Ref<Node>& element : std::initializer_list<Ref<Node>>{
             Ref<Node>(ScoreTextInMainScreen->node), PlayButtonInMainScreen, LevelButtonInMainScreen,
             SeyyahnameTextInMainScreen, PassportButtonInMainScreen, SettingsButtonInMainScreen}) {
        ScaleDown(*element);
    }
    HideOnlineButtons();
    NakamaFacebookController::instance->HideFBConnectButtonInMainScreen();
    CancelTweens(*CrossPromoOnMainScreen);
    MoveXTo(*CrossPromoOnMainScreen, promotionHiddenX, 0.25f).With(Ease::OutBack);
}

void GameManager::OpenLeaderBoard() {
    LeaderBoardManager::instance->ShowLeaderboard();
}

}  // namespace dizava
