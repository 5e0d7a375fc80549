#pragma once

#include "local/calls/shapes.hpp"
#include "local/net/hub.hpp"
#include "local/records/ranking.hpp"
#include "platform/clock.hpp"

namespace dizava::server {

/// All that requests and server functions read and change. Only one thread ever uses it.
struct World {
    World(const std::filesystem::path& databaseFile, const Clock& clock) : db(databaseFile), clock(clock) {}

    int64_t Now() const { return clock.UtcNow().UnixSeconds(); }

    Database db;
    const Clock& clock;
    Hub hub;
    /// By board id and the expiry of the round; filled on demand.
    std::map<std::pair<std::string, int64_t>, Ranking> rankings;
};

}  // namespace dizava::server
