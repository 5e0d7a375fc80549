#include "services/tunables.hpp"

#include <utility>

#include "base/log.hpp"

namespace dizava {
namespace {

template <class Variable, class Value>
bool Assign(Variable* variable, const Value& value) {
    constexpr bool isWhole = std::is_same_v<Value, int64_t>;
    if constexpr (std::is_same_v<Variable, int> && isWhole) {
        if (!std::in_range<int>(value)) return false;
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
    for (const auto& [key, variable] : tunables)
        values[key] = std::visit([](const auto* value) { return RemoteValue(*value); }, variable);
    return values;
}

void ApplyValues(const RemoteValues& values, std::span<const Tunable> tunables) {
    const auto assign = [](auto* variable, const auto& value) { return Assign(variable, value); };
    for (const auto& [key, variable] : tunables) {
        const auto found = values.find(key);
        if (found != values.end() && !std::visit(assign, variable, found->second))
            LogWarning("The remote value {} is of the wrong type and is ignored", key);
    }
}

}  // namespace dizava
