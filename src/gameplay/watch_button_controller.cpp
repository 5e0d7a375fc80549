/*
 * Waits for a set time on the gameplay screen, then has LevelManager show the video button once
 * progress, credit and ad supply allow it.
 */
#include "gameplay/watch_button_controller.hpp"

#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"
#include "services/ads_controller.hpp"
#include "services/remote_config_controller.hpp"

namespace dizava {

void WatchButtonController::Start() {
    WatchButtonWaitingTime = RemoteConfigController::WatchButtonWaitingTime;
    WatchButtonFirstWaitingTime = RemoteConfigController::WatchButtonFirstWaitingTime;
    ThresholdCreditOfWatchButtonToAppear = RemoteConfigController::ThresholdCreditOfWatchButtonToAppear;
    WatchDurationToDisappear = RemoteConfigController::WatchDurationToDisappear;
    // Must follow the copies above, since it starts the countdown from the first waiting time.
    ResetTresholdValuesForWatchButtonForNewLevel();
}

void WatchButtonController::Update() {
    if (!GameManager::instance) {
        showWathcButtonInGame = false;  // the button went with its scene
        return;
    }
    if (showWathcButtonInGame || ScreenManager().ActiveScreen() != Screens::Gameplayscreen) return;
    if (WatchDurationToAppear > 0) {
        WatchDurationToAppear -= DeltaTime();
        // Updates do not come by themselves, so a frame is requested for the end of the wait: with
        // 2 seconds left at game time 10, for 12.
        Engine::Current().RequestFrame(Due::AtGameTime(GameTime() + std::max(WatchDurationToAppear, 0.f)));
        return;
    }
    // Credit equal to the threshold already keeps the button away.
    if (Progress().highestPuzzleIndex() < 4 || Progress().credit() >= ThresholdCreditOfWatchButtonToAppear ||
        !AdsController::AvailableRewardedAd())
        return;
    showWathcButtonInGame = true;
    LevelManager::instance->ShowWatchButtonInGame();
}

}  // namespace dizava
