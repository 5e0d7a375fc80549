#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "base/date_time.hpp"
#include "base/reply.hpp"

namespace dizava {

using RemoteValue = std::variant<bool, int64_t, double, std::string>;
using RemoteValues = std::map<std::string, RemoteValue>;

/// The source of the game's tunables.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    /// Answers once Values has been updated, and fails when the source cannot be reached.
    virtual Reply<> Refresh() = 0;
    virtual RemoteValues Values() const = 0;
};

/// The analytics service's own remote values, which count only once they are activated.
class RemoteConfig {
public:
    enum class Status { NotAsked, Pending, Success, Throttled, Error };
    struct FetchInfo {
        Status status = Status::NotAsked;
        DateTime fetchTime, throttledUntil;
    };
    struct FetchCanceled : std::runtime_error {
        using runtime_error::runtime_error;
    };

    virtual ~RemoteConfig() = default;

    virtual Reply<> SetDefaults(RemoteValues defaults) = 0;
    /// Always asks the server.
    virtual Reply<> Fetch() = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual Reply<> Activate() = 0;
    /// The activated values, and the defaults for other keys.
    virtual RemoteValues Values() const = 0;
};

}  // namespace dizava
