#pragma once

#include <filesystem>

#include "base/event.hpp"
#include "platform/review.hpp"

namespace dizava {

/// Asks for no rating: each launch is a line of reviews.jsonl in the data folder.
class RecordedReview final : public Review {
public:
    explicit RecordedReview(const std::filesystem::path& dataFolder) : file_(dataFolder / "reviews.jsonl") {}

    Reply<std::string> Request() override;
    Reply<> Launch(const std::string& ticket) override;

    Event<> onRecorded;
    /// When set, the step fails with an error of this name.
    std::string requestError, launchError;

private:
    std::filesystem::path file_;
    int requests_ = 0;
};

}  // namespace dizava
