#pragma once

#include <deque>
#include <filesystem>

#include "platform/analytics.hpp"

namespace dizava {

/// Sends nothing anywhere: each event is a line of analytics.jsonl in the data folder.
class RecordedAnalytics final : public Analytics {
public:
    struct Recorded {
        std::string name;
        EventParameters parameters;
        bool fromEngine = false;
    };

    explicit RecordedAnalytics(const std::filesystem::path& dataFolder)
        : file_(dataFolder / "analytics.jsonl") {}

    Reply<std::string> CheckAndFixDependencies() override;
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void LogEvent(const std::string& name, const EventParameters& parameters = {}) override;
    void LogEngineEvent(const std::string& name, const EventParameters& parameters = {}) override;

    int Count(std::string_view name) const;

    /// The latest thousand of this run, oldest first.
    std::deque<Recorded> events;
    std::string dependencyStatus = available;
    /// Makes LogEvent throw.
    bool failing = false;

private:
    void Record(Recorded event);

    std::filesystem::path file_;
    bool collecting_ = true;
};

}  // namespace dizava
