#pragma once

#include <filesystem>

#include "platform/attribution.hpp"

namespace dizava {

/// Sends nothing anywhere: each event is a line of attribution.jsonl in the data folder.
class RecordedAttribution final : public Attribution {
public:
    explicit RecordedAttribution(const std::filesystem::path& dataFolder)
        : file_(dataFolder / "attribution.jsonl") {}

    void TrackEvent(const std::string& token) override;
    std::string DeviceIdentifier() const override;

    /// Makes TrackEvent throw.
    bool failing = false;

private:
    std::filesystem::path file_;
};

}  // namespace dizava
