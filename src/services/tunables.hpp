#pragma once

#include <span>

#include "platform/remote_values.hpp"

namespace dizava {

/// A variable of the game and the remote key that overrides it.
struct Tunable {
    const char* key;
    std::variant<int*, float*, bool*, std::string*> variable;
};

RemoteValues CurrentValues(std::span<const Tunable> tunables);
/// A key that is missing, or whose value is of the wrong type, leaves its variable as it is.
void ApplyValues(const RemoteValues& values, std::span<const Tunable> tunables);

}  // namespace dizava
