#pragma once

#include <cstdint>
#include <string>

#include "base/reply.hpp"

namespace dizava {

/// The leaderboard of the platform's own game service. Main thread only.
class PlatformLeaderboard {
public:
    virtual ~PlatformLeaderboard() = default;

    virtual bool IsSignedIn() const = 0;
    /// Gives whether the score was taken.
    virtual Reply<bool> ReportScore(const std::string& boardId, int64_t score) = 0;
};

}  // namespace dizava
