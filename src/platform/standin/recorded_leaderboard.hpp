#pragma once

#include <filesystem>

#include "platform/platform_leaderboard.hpp"

namespace dizava {

/// Sends nothing: reported scores are listed in platform_scores.jsonl in the data folder.
class RecordedLeaderboard final : public PlatformLeaderboard {
public:
    explicit RecordedLeaderboard(const std::filesystem::path& dataFolder)
        : file_(dataFolder / "platform_scores.jsonl") {}

    bool IsSignedIn() const override { return signedIn; }
    Reply<bool> ReportScore(const std::string& boardId, int64_t score) override;

    bool signedIn = true;
    bool failing = false;

private:
    std::filesystem::path file_;
};

}  // namespace dizava
