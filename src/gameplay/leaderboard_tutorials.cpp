/*
 * Shows the player the leaderboard button, their own row and the share button through
 * TutorialThis, each with its text and target. Only the first pointer passes an action, which
 * opens the leaderboard panel. GameManager's coroutine decides when that first pointer appears and
 * remembers in the preferences that it did.
 */
#include "competition/leaderboard_ui_controller.hpp"
#include "gameplay/game_manager.hpp"
#include "gameplay/new_tutorial_controller.hpp"
#include "platform/preferences.hpp"

namespace dizava {

void NewTutorialController::PointAtLeaderboardButton(float gap) {
    const auto open = [] { LeaderboardUIController::instance->OpenLeaderboardPanel(); };
    TutorialThis("Tebrikler! \"EN İYİ OYUNCULAR\" listesine girdin.",
                 *LeaderboardButtonController::instance->Button, open, gap);
}

void NewTutorialController::PointAtOwnRow(float gap) {
    TutorialThis("Buradan resmini (avatar) ve takma ismini (rumuz) değiştirebilirsin.",
                 LeaderboardUIController::instance->FixedEntryYourself->node, {}, gap);
}

void NewTutorialController::PointAtShareButton(float gap) {
    TutorialThis("Buradan sıralamanı paylaşabilirsin!", *LeaderboardUIController::instance->ShareButton, {},
                 gap);
}

Sequence GameManager::OfferLeaderboardTutorial() {
    constexpr const char* key = "LeaderboardButtonTutorialShowed";
    if (Prefs().GetInt(key) != 0) co_return;
    // The screen and the Back key are tested after this wait, not before it, because either may
    // change while it runs.
    co_await Seconds(0.35f);
    // When something has opened meanwhile, or holds the Back key there (the daily gift), it waits for the
    // next time.
    if (ActiveScreen() != Screens::WelcomeScreen && ActiveScreen() != Screens::LevelFinishPanel) co_return;
    if (IsBackBlocked()) co_return;
    NewTutorialController::instance->PointAtLeaderboardButton();
    // Written only once the pointer has been put up, so that the early returns above leave the
    // offer open for a later call.
    Prefs().SetInt(key, 1);
}

}  // namespace dizava
