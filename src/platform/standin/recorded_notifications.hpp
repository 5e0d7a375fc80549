#pragma once

#include <filesystem>
#include <vector>

#include "platform/notifications.hpp"

namespace dizava {

/// Shows nothing: what is scheduled is listed in reminders.jsonl in the data folder until it is cancelled.
class RecordedNotifications final : public Notifications {
public:
    explicit RecordedNotifications(const std::filesystem::path& dataFolder)
        : file_(dataFolder / "reminders.jsonl") {}

    void RegisterChannel(const NotificationChannel& registered) override { channel = registered; }
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;

    NotificationChannel channel;
    /// Those of this run.
    std::vector<LocalNotification> scheduled;

private:
    std::filesystem::path file_;
};

}  // namespace dizava
