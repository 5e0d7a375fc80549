#pragma once

#include "support/backend/test_backend.hpp"
#include "support/game/game_test.hpp"

namespace dizava {

/// A test of games and other players on one server, which shares the games' virtual clock and outlives them.
/// One game runs at a time, on the data folder of its device; the others are `AddPlayer`'s clients. On an
/// outside server the local one is the games' content host.
class OnlineTest : public GameTest {
protected:
    explicit OnlineTest(std::optional<nakama::ServerAddress> outside = std::nullopt);

    /// Quits the game. The next launch is on the device of this name, which keeps its data.
    void UseDevice(const std::string& name);
    /// Runs frames until the game has logged in and its account has a region and metadata.
    Driver& AwaitLogin();
    /// LaunchAfter, then AwaitLogin.
    Driver& LaunchOnline(int completedLevels, int coins = 200);
    TestPlayer& AddPlayer(const std::string& name) { return backend.players.Add(name); }
    /// Makes the next launch's account as if it had begun a year ago and collected rewards of at least
    /// `crownPoints` crown points in the rounds since, which its crown points may then hold; on the local
    /// server alone.
    void UseAnAccountOfAYear(int crownPoints = 0);

    /// The game's account as the server has it now.
    nakama::User StoredUser();
    /// Calls a server function as the game's account, and waits for it.
    nlohmann::json RpcAsGame(const std::string& function, const nlohmann::json& payload);

    TestBackend backend;

private:
    int agedAccounts_ = 0;
};

}  // namespace dizava
