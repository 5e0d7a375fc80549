#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "base/reply.hpp"
#include "platform/services.hpp"

namespace dizava {

using EventParameters = std::map<std::string, std::variant<int64_t, double, std::string>>;

/// The analytics service, and the engine's own events, which are counted apart from it. Main thread only.
class Analytics {
public:
    static constexpr const char* available = "Available";

    virtual ~Analytics() = default;

    /// Gives `available`, or the name of what is wrong.
    virtual Reply<std::string> CheckAndFixDependencies() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// May throw.
    virtual void LogEvent(const std::string& name, const EventParameters& parameters = {}) = 0;

    virtual void LogEngineEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
    /// Levels count from 1.
    void LevelStart(int level) { LogEngineEvent("level_start", {{"level_index", level}}); }
    void LevelComplete(int level) { LogEngineEvent("level_complete", {{"level_index", level}}); }
};

}  // namespace dizava
