/*
 * Keeps scheduled notifications both in memory and in a journal file, and cancelling clears the
 * two together.
 */
#include "platform/standin/recorded_notifications.hpp"

#include <nlohmann/json.hpp>

#include "platform/standin/journal.hpp"

namespace dizava {

void RecordedNotifications::Schedule(const LocalNotification& notification) {
    scheduled.push_back(notification);
    std::string localTime = notification.fireTime.ToString();
    localTime.pop_back();  // the "Z" of UTC
    AppendToJournal(file_, {{"channel", notification.channel},
                            {"title", notification.title},
                            {"text", notification.text},
                            {"local_time", localTime},
                            {"repeat_days", notification.repeatDays}});
}

void RecordedNotifications::CancelAll() {
    scheduled.clear();
    // The error_code overload of remove does not throw, so cancelling also works when no file was
    // ever written.
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

}  // namespace dizava
