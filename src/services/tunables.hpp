#pragma once

#include <limits>
#include <span>

#include "platform/remote_values.hpp"

namespace dizava {

/// What a whole-number value may be.
struct Bounds {
    int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
};

/// A variable of the game and the remote key that overrides it.
struct Tunable {
    const char* key;
    std::variant<int*, float*, bool*, std::string*> variable;
    Bounds bounds = {};
};

RemoteValues CurrentValues(std::span<const Tunable> tunables);
/// A key that is missing, or whose value is of the wrong type or out of bounds, leaves its variable as it is.
void ApplyValues(const RemoteValues& values, std::span<const Tunable> tunables);

}  // namespace dizava
