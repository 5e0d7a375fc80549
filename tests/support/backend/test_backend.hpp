#pragma once

#include <deque>
#include <optional>

#include "local/server.hpp"
#include "platform/backend/nakama_backend.hpp"
#include "platform/desktop/net/network.hpp"
#include "platform/standin/virtual_clock.hpp"
#include "support/backend/test_player.hpp"
#include "support/basics/folders.hpp"

namespace dizava {

/// The server named by DIZAVA_TEST_BACKEND, as in "http://127.0.0.1:7350", whose key is
/// DIZAVA_TEST_SERVER_KEY; none without the address. A test that can run there is run on it as well as on the
/// local server.
std::optional<nakama::ServerAddress> OutsideServer();

/// Whether DIZAVA_TEST_THROUGH_PROXY is set, for an outside server reached through the proxy of
/// server/haproxy.cfg, which passes only the game's calls.
bool ThroughProxy();

enum class Where { Local, Outside };

/// Nothing for the local server, else the outside one, when one is named.
inline std::optional<nakama::ServerAddress> ServerFor(Where where) {
    return where == Where::Outside ? OutsideServer() : std::nullopt;
}

/// Why a test on the outside server is skipped when none is named.
inline constexpr const char* noOutsideServer =
    "no outside server: DIZAVA_TEST_BACKEND (as in http://127.0.0.1:7350) and DIZAVA_TEST_SERVER_KEY name "
    "one";

/// Players of a server that runs already, on a network of their own. On an outside server, whose accounts and
/// teams outlive the test, each name stands for an account of this run alone.
class TestPlayers {
public:
    TestPlayers(nakama::ServerAddress address, const Clock& clock, bool outside = false);

    TestPlayer& Add(const std::string& name) {
        return players_.emplace_back(backend, address, name, runTag.empty() ? "" : name + runTag);
    }
    /// The name of a team, unique to this run on an outside server.
    std::string TeamName(const std::string& name) const { return runTag.empty() ? name : name + runTag; }

    Network network;
    nakama::NakamaBackend backend;
    const nakama::ServerAddress address;
    /// Empty on the local server, else a few letters that no other run has.
    const std::string runTag;

private:
    std::deque<TestPlayer> players_;
};

/// A local server in a temporary folder, with its clock and its players. With an outside server the players
/// are its, the local one is only their content host, and the clock starts at the time of day.
class TestBackend {
public:
    explicit TestBackend(const std::filesystem::path& functionsFolder = AssetsFolder() / "functions")
        : TestBackend(std::nullopt, functionsFolder) {}
    TestBackend(std::optional<nakama::ServerAddress> outside,
                const std::filesystem::path& functionsFolder = AssetsFolder() / "functions");

    /// On the same port, with `options` as they are now; also after `server.reset()`.
    void Restart() {
        options.port = port_;
        server.emplace(options, clock);
    }
    bool IsOutside() const { return !players.runTag.empty(); }
    /// Lets the account play the tournament's rounds from now on and collect their rewards, until these hold
    /// at least `crownPoints` crown points; the clock is then in the next round. On the local server alone.
    void CollectRewards(nakama::Client& client, const nakama::SessionPtr& session, int crownPoints);

    TempFolder folder;
    /// A Thursday, on which a tournament is active; with an outside server, now.
    VirtualClock clock;
    server::ServerOptions options;
    std::optional<server::Server> server;
    TestPlayers players;

private:
    int port_ = server->Address().port;
};

}  // namespace dizava
