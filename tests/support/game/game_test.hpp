#pragma once

#include <gmock/gmock.h>

#include <mutex>
#include <optional>

#include "support/basics/folders.hpp"
#include "support/driver/player.hpp"

namespace dizava {

/// Keeps the log while it lives.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    std::string Text() const;
    /// The number of lines that contain `part`.
    int Count(std::string_view part) const;
    /// The unhandled errors since the last call.
    std::vector<std::string> TakeUnhandled();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_, unhandled_;
};

/// A test that plays the game on a data folder of its own. An unhandled error that it has not taken fails it.
class GameTest : public testing::Test {
protected:
    GameTest();
    void TearDown() override;

    /// Starts the game with `options` and runs it past the splash; a running one is quit first.
    Driver& Launch();
    /// The same for a player who has completed that many levels and has seen every one-time notice.
    Driver& LaunchAfter(int completedLevels, int coins = 200);
    /// Gets to a level that is ready to be played, and swipes or plays there.
    Player Play() { return Player(*game); }
    void Quit() { game.reset(); }

    TempFolder folder;
    CapturedLog log;
    DriverOptions options;
    std::optional<Driver> game;
};

}  // namespace dizava
