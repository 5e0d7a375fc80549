/*
 * Opens the settings, rating and sharing screens in a running game and checks what reaches the
 * platform through recorded services and the log. Settings are changed by real drags and taps and
 * read again after a relaunch. The recorded services can be told to fail or decline, which is how
 * the fallbacks are reached. Log counts build up over launches, so the rating test compares
 * differences.
 */
#include "engine/button.hpp"
#include "meta/meta_test.hpp"
#include "meta/rate_controller.hpp"
#include "meta/settings_controller.hpp"
#include "platform/standin/recorded_notifications.hpp"
#include "platform/standin/recorded_review.hpp"
#include "platform/standin/recorded_share.hpp"
#include "services/firebase_remote_config_controller.hpp"

namespace dizava {
namespace {

class SettingsPanel : public MetaTest {
protected:
    // Tests of this fixture begin with the settings panel open over the main screen.
    void SetUp() override {
        LaunchAfter(3);
        Tap("SettingsButtonInMainScreen");
    }
};

TEST_F(SettingsPanel, VolumesAndTheReminderSwitchSurviveARestart) {
    const std::vector<LocalNotification>& scheduled = Service<RecordedNotifications>().scheduled;
    game->Pause();
    // Reminders exist only while the game is away: pausing schedules two and resuming clears them.
    EXPECT_EQ(scheduled.size(), 2u);
    game->Resume();
    EXPECT_TRUE(scheduled.empty());

    const Vec2 music = SettingsController::instance->musicSlider->node.WorldPosition();
    // The drag goes on far past the slider's left end, so the volume has to stop at 0, where the
    // icon changes to the muted one.
    game->Drag({music, music - Vec2{100, 0}, music - Vec2{500, 0}});
    EXPECT_EQ(SettingsController::instance->musicHandleImage->sprite.Name(), "speaker-slash");
    // A tap lands in the middle of the slider, hence the volume of about 0.5 after the restart.
    Tap("soundSlider");
    Tap("NotificatonImage");

    Launch().Wait(1);
    EXPECT_EQ(Sounds().musicVolumeValue, 0);
    EXPECT_NEAR(Sounds().soundVolumeValue, 0.5, 0.01);
    EXPECT_FALSE(SettingsController::instance->NotificatonImage->IsOn());
    game->Pause();
    // The service is asked again after the relaunch instead of using the earlier reference. With
    // the switch off, the same pause that scheduled two reminders now schedules none.
    EXPECT_TRUE(Service<RecordedNotifications>().scheduled.empty());
}

// The shop takes the place of the settings panel, so Back has to lead to the main screen and not
// to settings left open underneath.
TEST_F(SettingsPanel, TheShopShortcutLeavesNoHiddenScreenBehind) {
    Tap("ShopButtonOnSettings");
    EXPECT_EQ(Screen(), Screens::ShopPanel);
    if (Back() == Screens::WatchPanel) Back();
    EXPECT_EQ(Screen(), Screens::WelcomeScreen);
}

// The subject is percent-encoded byte by byte: a space becomes %20 and the two UTF-8 bytes of ç
// become %C3%A7.
TEST_F(SettingsPanel, TheMailIsEscapedAndTheSocialLinkFallsBackToTheWeb) {
    Tap("MailButton");
    EXPECT_EQ(log.Count("mailto:destek@example.com?subject=Zidada%20Tarvisa%20Dizava%20Oyunu%20i%C3%A7in"),
              1);
    // The test opens no link, as a desktop without a program for it would not.
    EXPECT_TRUE(game->Shows("Bağlantıyı açacak bir uygulama bulunamadı."));

    // The short wait lets the pause come before the fallback. Leaving the game counts as the link
    // having opened, so no web page may follow.
    Tap("FollowButton", 0.2);
    game->Pause();
    game->Resume();
    game->Wait(2);
    EXPECT_EQ(log.Count("https://example.com/dizava"), 0);
    Tap("FollowButton", 2);
    Tap("FollowButton", 2);
    EXPECT_EQ(log.Count("social://"), 2);
    EXPECT_EQ(log.Count("https://example.com/dizava"), 1);
}

using Rating = MetaTest;

TEST_F(Rating, IsOfferedOnItsLevelUntilSendIsPressed) {
    LaunchAfter(1);
    // Removes the mark that keeps the panel from being offered, so the next launch can reach the
    // offer.
    options.prepare = [] { Prefs().DeleteKey("DontAskAgainRatePanel"); };
    // One level short of the first rating level, so that the next one solved is the one that
    // offers the panel.
    LaunchAfter(FirebaseRemoteConfigController::RateUsLevels().front() - 1);
    Play().SolveLevel();
    // No star has been chosen: the panel stays open, yet pressing send is enough to end further
    // offers.
    Tap("SendButton");
    EXPECT_EQ(Screen(), Screens::RatePanel);
    EXPECT_FALSE(Progress().isTimeToOpenRatePanel());
    EXPECT_EQ(Back(), Screens::LevelFinishPanel);
}

TEST_F(Rating, HighStarsLeadToTheReviewOrElseTheStorePage) {
    // Three stars lead nowhere further. Four or five ask for the review; a failed request goes to
    // the store page without a launch, while a failed launch counts as a launch and opens the
    // store page too.
    const struct {
        const char *star, *requestError, *launchError;
        int launches, storePages;
    } cases[] = {{"Star3", "", "", 0, 0},
                 {"Star5", "", "", 1, 0},
                 {"Star4", "Down", "", 0, 1},
                 {"Star4", "", "Down", 1, 1}};
    for (const auto& expected : cases) {
        LaunchAfter(3).Wait(1);
        const int launches = log.Count("launchFlowOperationRoutine"),
                  storePages = log.Count("market://details?id=com.example.dizava");
        // Set in each round, as an empty text also clears the error of the round before.
        Service<RecordedReview>().requestError = expected.requestError;
        Service<RecordedReview>().launchError = expected.launchError;
        RateController::instance->OpenRatePanel();
        game->Wait(0.5);
        Tap(expected.star);
        Tap("SendButton");
        EXPECT_EQ(Screen(), Screens::WelcomeScreen);
        EXPECT_EQ(log.Count("launchFlowOperationRoutine") - launches, expected.launches);
        EXPECT_EQ(log.Count("market://details?id=com.example.dizava") - storePages, expected.storePages);
    }
}

using Sharing = MetaTest;

TEST_F(Sharing, AScreenshotGoesToTheMessengerWhenThereIsOneAndCountsOnlyWhenTaken) {
    LaunchAfter(3).Wait(2);
    // Adds a button that the screenshot hides, to check at the end that it came back.
    RateController::instance->hiddenInScreenshots.push_back(ScreenManager().PlayButtonInMainScreen);
    Service<RecordedShare>().installed = {"com.whatsapp"};
    // The first share is declined and the second goes through, so one event in all proves that the
    // declined one was not counted.
    for (const bool declining : {true, false}) {
        Service<RecordedShare>().declining = declining;
        RateController::instance->TakeSSandShare();
        game->Wait(0.1);
    }
    EXPECT_EQ(Events("ce_shared_with_com.whatsapp"), 1);
    // A missing file reads as an empty text and fails the check instead of throwing.
    EXPECT_THAT(ReadFile(folder.Path() / "cache/Zidada_Tarvisa_Dizava.png").value_or(""),
                testing::StartsWith("\x89PNG"));
    EXPECT_TRUE(game->CanTap("PlayButtonInMainScreen"));
}

}  // namespace
}  // namespace dizava
