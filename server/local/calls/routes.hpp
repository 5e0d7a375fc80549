#pragma once

#include <array>
#include <span>

#include "local/net/target.hpp"
#include "local/records/world.hpp"
#include "local/server.hpp"

namespace dizava::server {

/// Who may come in, and the tokens they get.
struct Gate {
    std::string serverKey;
    TokenSigner sessions, refreshes;
    TestProfiles testProfiles;
};

struct Call {
    World& world;
    const Gate& gate;
    const Target& target;
    /// The path's segments at the route's "*".
    std::vector<std::string> names;
    json body;
    /// Empty on a route that takes the server key.
    Player caller;
    bool throughProxy = false;
};

/// How a real server names a call for the functions' hooks, and the request that it gives them.
struct HookShape {
    const char* name = nullptr;
    /// What the path's segments at the route's "*" are called in the request.
    std::array<const char*, 2> segments{};
    /// The request's field that holds the body; without one the body's fields are the request's own.
    const char* body = nullptr;
};

struct Route {
    enum class Access { Session, ServerKey };

    std::string_view method, path;
    /// Null stands for an empty reply.
    json (*answer)(const Call&);
    Access access = Access::Session;
    HookShape hook;
};

/// The calls that the game makes, but for those of server functions. Whatever else changes a team or a
/// leaderboard is left out on purpose, so that there is no way around the functions' rules.
std::span<const Route> Routes();

/// The other calls of a real server, which this one lacks, without answers. Their hooks run all the same, so
/// that a request is refused here as it is there.
std::span<const Route> MissingRoutes();

}  // namespace dizava::server
