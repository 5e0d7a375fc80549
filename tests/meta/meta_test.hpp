#pragma once

#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"
#include "platform/preferences.hpp"
#include "platform/standin/recorded_analytics.hpp"
#include "support/game/game_test.hpp"

namespace dizava {

/// Tests of the screens around the puzzle.
class MetaTest : public GameTest {
protected:
    /// Waits until the target can be tapped, taps it, and lets what follows play out.
    void Tap(const std::string& target, double thenWait = 0.6) {
        game->WaitForButton(target);
        game->Tap(target);
        game->Wait(thenWait);
    }

    /// Presses the Back key and gives the screen that it leads to.
    Screens Back() {
        game->Back();
        game->Wait(0.6);
        return Screen();
    }

    static Screens Screen() { return ScreenManager().ActiveScreen(); }
    static int Events(std::string_view name) { return Service<RecordedAnalytics>().Count(name); }
    static int LevelIndex() { return Progress().getPuzzleIndex(LevelManager::instance->level); }
};

}  // namespace dizava
