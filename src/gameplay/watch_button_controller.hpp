/*
 * Holds the waiting times for the video button, the time left, and the flag that halts the
 * countdown while the button is up.
 */
#pragma once

#include "progress/singletons.hpp"

namespace dizava {

/// Decides when the video button comes up in a level.
class WatchButtonController final : public PersistentSingleton<WatchButtonController> {
public:
    float WatchDurationToDisappear = 0;
    bool showWathcButtonInGame = false;

    void ResetTresholdValuesForWatchButtonForNewLevel() {
        WatchDurationToAppear = WatchButtonFirstWaitingTime;
    }
    // Restarts the countdown only; Update ignores it while showWathcButtonInGame is set.
    void ResetTresholdValuesForWatchButton() { WatchDurationToAppear = WatchButtonWaitingTime; }

    void Start() override;
    void Update() override;
    bool UpdatesByItself() const override { return false; }

private:
    float WatchButtonWaitingTime = 0, WatchButtonFirstWaitingTime = 0;
    int ThresholdCreditOfWatchButtonToAppear = 0;
    float WatchDurationToAppear = 0;
};

}  // namespace dizava
