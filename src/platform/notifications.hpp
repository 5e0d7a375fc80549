#pragma once

#include <string>

#include "base/date_time.hpp"

namespace dizava {

/// Channels are private on the lock screen, and have no badge, lights or vibration.
struct NotificationChannel {
    enum class Importance { Low = 2, Default = 3, High = 4 };

    std::string id, name, description;
    Importance importance = Importance::Default;
};

struct LocalNotification {
    std::string channel, title, text, smallIcon, largeIcon;
    /// In local time.
    DateTime fireTime;
    /// 0 fires once.
    int repeatDays = 0;
};

/// The reminders that the device shows while the game is not in use.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace dizava
