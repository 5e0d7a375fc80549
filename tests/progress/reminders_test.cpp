/*
 * Pauses the game at chosen local times and inspects the notifications recorded at that moment,
 * then resumes, which must clear them. A pause normally schedules two: a weekly one first and a
 * one-off one second, and the tests rely on that order. The texts come from remote configuration
 * values that the fixture replaces after launch.
 */
#include "base/text.hpp"
#include "platform/preferences.hpp"
#include "platform/standin/recorded_notifications.hpp"
#include "progress/game_data_controller.hpp"
#include "services/remote_config_controller.hpp"
#include "support/game/game_test.hpp"

namespace dizava {
namespace {

using testing::IsEmpty;

DateTime March(int day, int hour, int minute) {
    return DateTime::From(2026, 3, day, hour, minute);  // the 5th is a Thursday
}

class RemindersTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        // The three asterisks give way to the city or a quoted word, and the outer dashes do not
        // reach the player.
        RemoteConfigController::noti_type_1 = "-*** bekliyor-";
        RemoteConfigController::noti_type_2 = "*** dene";
        RemoteConfigController::noti_type_3 = "hediye";
    }

    /// The weekly reminder and the one-off one that a pause at this local time schedules.
    std::vector<LocalNotification> PauseAt(DateTime local) {
        // Local time is three hours ahead of UTC. 01:00 on the 5th is 22:00 on the 4th in UTC, so
        // days counted in UTC would come out wrong.
        game->GetClock().SetUtcNow(local.AddSeconds(-3 * 3600));
        game->Pause();
        // Copied before the resume empties the list.
        const auto scheduled = Service<RecordedNotifications>().scheduled;
        game->Resume();
        EXPECT_THAT(Service<RecordedNotifications>().scheduled, IsEmpty());
        return scheduled;
    }
};

TEST_F(RemindersTest, FireOnSaturdayAndAFewDaysAhead) {
    // Saturdays are the 7th and the 14th. At 18:00 on the 7th, 18:55 is still ahead and that day
    // counts; at 19:30 it has passed, so the weekly reminder moves to the 14th.
    const struct {
        DateTime now;
        int weeklyDay, onceDay;
    } cases[] = {
        {March(5, 1, 0), 7, 8}, {March(6, 20, 0), 7, 8}, {March(7, 18, 0), 7, 9}, {March(7, 19, 30), 14, 9}};
    for (const auto& [now, weeklyDay, onceDay] : cases) {
        const auto reminders = PauseAt(now);
        ASSERT_EQ(reminders.size(), 2u);
        EXPECT_EQ(reminders[0].fireTime, March(weeklyDay, 18, 55));
        EXPECT_EQ(reminders[0].repeatDays, 7);
        EXPECT_EQ(reminders[1].fireTime, March(onceDay, 18, 55));
        EXPECT_EQ(reminders[1].repeatDays, 0);
    }
}

TEST_F(RemindersTest, PromiseAGiftOnlyFromADayAhead) {
    std::set<std::string> tomorrow, later;
    // The text varies between pauses, so repeated ones collect the variants. From Friday 20:00 the
    // weekly reminder is 22 hours 55 minutes away and the one-off one 46 hours 55 minutes, so only
    // the latter may mention the gift.
    for (int i = 0; i < 20; ++i) {
        const auto reminders = PauseAt(March(6, 20, 0));
        tomorrow.insert(reminders.at(0).text);
        later.insert(reminders.at(1).text);
    }
    EXPECT_THAT(tomorrow, testing::ElementsAre("İSTANBUL bekliyor"));
    EXPECT_THAT(later, testing::ElementsAre("hediye", "İSTANBUL bekliyor"));
}

TEST_F(RemindersTest, NameTheShortestMissingWordOrElseTheCity) {
    GameDataController& store = *GameDataController::instance;
    store.setCurrentPuzzleIndex(30);
    const std::vector<PuzzleWord> words = store.getCurrentPuzzle().PuzzleWords;
    // The shorter word must come last, or naming the first missing word would pass as well.
    ASSERT_GT(Length(words.front().word), Length(words.back().word));
    LevelState state;
    // Marks all but the first and last words as found.
    for (int i = 1; i + 1 < std::ssize(words); ++i) state.foundWords.push_back(i);
    store.SetPuzzleState(state);
    EXPECT_EQ(PauseAt(March(5, 12, 0)).at(0).text, '"' + words.back().word + "\" dene");

    // With these two the level has no missing word, and the text falls back on the city.
    state.foundWords.insert(state.foundWords.end(), {0, static_cast<int>(words.size()) - 1});
    store.SetPuzzleState(state);
    EXPECT_EQ(PauseAt(March(5, 12, 0)).at(0).text, "İSTANBUL bekliyor");
}

TEST_F(RemindersTest, NoneWhenSwitchedOffOrWithoutTexts) {
    Prefs().SetInt("AllowNotification", 0);
    EXPECT_THAT(PauseAt(March(5, 12, 0)), IsEmpty());
    Prefs().SetInt("AllowNotification", 1);
    // Dashes alone count as no text. The second text is still set, but no unfinished level is
    // saved here to supply its word.
    RemoteConfigController::noti_type_1 = "--";
    RemoteConfigController::noti_type_3 = "";
    EXPECT_THAT(PauseAt(March(5, 12, 0)), IsEmpty());
}

}  // namespace
}  // namespace dizava
