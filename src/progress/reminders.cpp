// The reminders that the progress store schedules when the game goes to the background.
#include <algorithm>

#include "base/text.hpp"
#include "platform/clock.hpp"
#include "platform/notifications.hpp"
#include "platform/preferences.hpp"
#include "progress/game_data_controller.hpp"
#include "services/remote_config_controller.hpp"

namespace dizava {
namespace {

using Tunables = RemoteConfigController;

constexpr const char* NOTIFICATION_CHANNEL_ID = "channel_id_001";
constexpr double hour = 3600, reminderTimeOfDay = 18 * hour + 55 * 60;

DateTime Now() {
    return Service<Clock>().LocalNow();
}

/// One of a template's texts, with `subject` in place of "***"; empty when the template has none.
std::string PickText(const std::string& texts, const std::optional<std::string>& subject = {}) {
    const std::vector<std::string> pieces = Split(texts, '-', EmptyPieces::Drop);
    if (pieces.empty()) return "";
    const std::string& piece = Rng().Pick(pieces);
    return subject ? ReplaceAll(piece, "***", *subject) : piece;
}

/// Names the first of the shortest words not yet found; empty when there is none.
std::string WordText(const Puzzle& level, const std::vector<int>& found) {
    std::vector<std::string> missing;
    for (int i = 0; i < std::ssize(level.PuzzleWords); ++i) {
        if (std::ranges::count(found, i) == 0) missing.push_back(level.PuzzleWords[i].word);
    }
    if (missing.empty()) return "";
    return PickText(Tunables::noti_type_2, '"' + std::ranges::min(missing, {}, Length) + '"');
}

/// Empty half the time, and always when the next daily gift may not be ready by then.
std::string GiftText(DateTime fireTime) {
    return Rng().Chance(0.5f) && fireTime - Now() >= 24 * hour ? PickText(Tunables::noti_type_3) : "";
}

/// Without a text the reminder names the level's city, and without a text for that there is no reminder.
void Schedule(std::string text, const Puzzle& level, DateTime fireTime, int repeatDays) {
    if (Trim(text).empty()) text = PickText(Tunables::noti_type_1, level.puzzleUpperDisplay);
    if (Trim(text).empty()) return;
    Service<Notifications>().Schedule({.channel = NOTIFICATION_CHANNEL_ID,
                                       .title = "VX Dizava",
                                       .text = text,
                                       .smallIcon = "icon_small",
                                       .largeIcon = "icon_large",
                                       .fireTime = fireTime,
                                       .repeatDays = repeatDays});
}

}  // namespace

void GameDataController::RegisterNotificationChannel() {
    Service<Notifications>().RegisterChannel({NOTIFICATION_CHANNEL_ID, "Default Channel",
                                              "For Generic Notifications",
                                              NotificationChannel::Importance::High});
}

void GameDataController::SetNotification() {
    if (Prefs().GetInt("AllowNotification", 1) == 0) return;
    SetRepeatNotification();
    SetNextDayNotification();
}

void GameDataController::SetRepeatNotification() {
    const DateTime saturday = GetClosestSaturday();
    GetSavedPuzzleIndexToSave();
    const bool begun = PuzzleIndexToSave != -1 && !foundPuzzleWordIndexes.empty();
    const Puzzle& level = ReminderLevel();
    Schedule(begun ? WordText(level, foundPuzzleWordIndexes) : GiftText(saturday), level, saturday, 7);
}

void GameDataController::SetNextDayNotification() {
    const DateTime fireTime = GetNextNotificationTime();
    Schedule(GiftText(fireTime), ReminderLevel(), fireTime, 0);
}

DateTime GameDataController::GetClosestSaturday() const {
    const DateTime now = Now();
    DateTime day = now.Date().AddDays(now.Hour() >= 19 ? 1 : 0);
    while (day.DayOfWeek() != Weekday::Saturday) day = day.AddDays(1);
    return day.AddSeconds(reminderTimeOfDay);
}

DateTime GameDataController::GetNextNotificationTime() const {
    const DateTime today = Now().Date();
    // From a Thursday, the usual two days would meet the weekly reminder.
    const int extraDay = today.DayOfWeek() == Weekday::Thursday ? 1 : 0;
    return today.AddDays(Tunables::next_notification_day_count)
        .AddDays(extraDay)
        .AddSeconds(reminderTimeOfDay);
}

void GameDataController::CancelAllNotifications() {
    Service<Notifications>().CancelAll();
}

const Puzzle& GameDataController::ReminderLevel() const {
    return puzzleList[std::max(_currentPuzzleIndex, 0) % LevelCount()];
}

}  // namespace dizava
