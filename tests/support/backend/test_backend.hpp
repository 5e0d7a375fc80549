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

/// Players of a server that runs already, on a network of their own.
class TestPlayers {
public:
    TestPlayers(nakama::ServerAddress address, const Clock& clock)
        : backend(network, clock), address(std::move(address)) {}

    TestPlayer& Add(const std::string& name) { return players_.emplace_back(backend, address, name); }

    Network network;
    nakama::NakamaBackend backend;
    const nakama::ServerAddress address;

private:
    std::deque<TestPlayer> players_;
};

/// A local server in a temporary folder, with its clock and its players.
class TestBackend {
public:
    explicit TestBackend(const std::filesystem::path& functionsFolder = AssetsFolder() / "functions")
        : options{.dataFolder = folder.Path(), .functionsFolder = functionsFolder},
          server(std::in_place, options, clock),
          players(server->Address(), clock) {}

    /// On the same port, with `options` as they are now.
    void Restart() {
        options.port = players.address.port;
        server.emplace(options, clock);
    }

    TempFolder folder;
    /// A Thursday, on which a tournament is active.
    VirtualClock clock{DateTime::From(2026, 3, 5, 12)};
    server::ServerOptions options;
    std::optional<server::Server> server;
    TestPlayers players;
};

}  // namespace dizava
