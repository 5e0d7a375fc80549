#pragma once

#include <span>

#include "local/target.hpp"
#include "local/world.hpp"

namespace dizava::server {

/// Who may come in, and the tokens they get.
struct Gate {
    std::string serverKey;
    TokenSigner sessions, refreshes;
    bool acceptsTestProfiles;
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
};

struct Route {
    enum class Access { Session, ServerKey };

    std::string_view method, path;
    /// Null stands for an empty reply.
    json (*answer)(const Call&);
    Access access = Access::Session;
};

/// The calls that the game makes, but for those of server functions. Whatever else changes a team or a
/// leaderboard is left out on purpose, so that there is no way around the functions' rules.
std::span<const Route> Routes();

}  // namespace dizava::server
