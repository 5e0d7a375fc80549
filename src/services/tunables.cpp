/*
 * Copies tunables into a map of values and back by visiting the variable behind each key.
 * ApplyValues changes a variable only if its key is present and its value passes Assign; the
 * others keep what they had. Keys outside the table are passed over without a warning.
 */
#include "services/tunables.hpp"

#include <utility>

#include "base/log.hpp"

namespace dizava {
namespace {

// std::visit instantiates this for every pair of variable and value type, so pairs that do not fit
// must compile too and return false. A whole 60 is accepted for a float, but 2.5 for an int is
// refused, not rounded.
template <class Variable, class Value>
bool Assign(Variable* variable, const Value& value, Bounds bounds) {
    constexpr bool isWhole = std::is_same_v<Value, int64_t>;
    if constexpr (std::is_same_v<Variable, int> && isWhole) {
        // Tested before the cast, while the value still has 64 bits. With bounds of 0 and 1'000, a
        // value of 1'001 leaves the variable unchanged and is not clamped.
        if (value < bounds.lowest || value > bounds.highest) return false;
        *variable = static_cast<int>(value);
    } else if constexpr (std::is_same_v<Variable, float> && (isWhole || std::is_same_v<Value, double>)) {
        *variable = static_cast<float>(value);
    } else if constexpr (std::is_same_v<Variable, Value>) {
        *variable = value;
    } else {
        return false;
    }
    return true;
}

}  // namespace

RemoteValues CurrentValues(std::span<const Tunable> tunables) {
    RemoteValues values;
    for (const auto& [key, variable, bounds] : tunables)
        values[key] = std::visit([](const auto* value) { return RemoteValue(*value); }, variable);
    return values;
}

void ApplyValues(const RemoteValues& values, std::span<const Tunable> tunables) {
    for (const auto& [key, variable, bounds] : tunables) {
        const auto assign = [bounds](auto* to, const auto& value) { return Assign(to, value, bounds); };
        const auto found = values.find(key);
        if (found != values.end() && !std::visit(assign, variable, found->second))
            LogWarning("The remote value {} is of the wrong type or out of bounds, and is ignored", key);
    }
}

}  // namespace dizava
