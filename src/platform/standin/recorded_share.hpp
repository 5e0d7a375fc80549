#pragma once

#include <filesystem>
#include <set>

#include "base/event.hpp"
#include "platform/share.hpp"

namespace dizava {

/// Shares with nobody: the content is a line of shares.jsonl in the data folder.
class RecordedShare final : public Share {
public:
    explicit RecordedShare(const std::filesystem::path& dataFolder) : file_(dataFolder / "shares.jsonl") {}

    bool IsInstalled(const std::string& application) const override {
        return installed.contains(application);
    }
    Reply<std::optional<std::string>> Send(const SharedContent& content) override;

    Event<> onRecorded;
    std::set<std::string> installed;
    /// Behaves as if the player closed the share sheet.
    bool declining = false;

private:
    std::filesystem::path file_;
};

}  // namespace dizava
