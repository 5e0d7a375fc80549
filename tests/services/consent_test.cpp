/*
 * Plays through the consent screens and checks what the answers let the adverts do. The consent
 * options or the region reply are set before Begin(), then the tests tap through the screens and
 * read the outcome from the advert services, the preferences or the scene. Some begin the game
 * again within one test, because stored answers show their effect in the next run.
 */
#include "platform/preferences.hpp"
#include "platform/standin/test_consent.hpp"
#include "services/advert_test.hpp"
#include "services/my_ad_manager.hpp"
#include "services/privacy_widgets.hpp"
#include "services/tovra_gdpr_manager.hpp"

namespace dizava {
namespace {

class Privacy : public AdvertTest {
protected:
    // Either sign is enough: the mediation was started with some settings, or the backfill
    // received a request.
    static bool AdvertsStarted() { return Mediation().startedWith || !Backfill().requests.empty(); }

    void OpenSettings() {
        game->WaitForButton("SettingsButtonInMainScreen");
        TapAndWait("SettingsButtonInMainScreen");
    }
    void TapAndWait(const std::string& target) {
        game->Tap(target);
        game->Wait(1);
    }
};

TEST_F(Privacy, NoAdvertIsRequestedUntilTheFormIsAnswered) {
    options.settings.Set("consent_required=true");
    Begin();
    // The banner is asked for before the answer and not again, yet it must be on the screen once
    // consent is given.
    MyAdManager::ShowBanner();
    std::optional<RewardedAdResult> result;
    MyAdManager::ShowRewardedAd([&](RewardedAdResult given) { result = given; });
    // The test lets no frame pass after the call, so the refusal has to arrive before
    // ShowRewardedAd returns.
    EXPECT_EQ(result, RewardedAdResult::NotInitialized);
    game->Back();
    game->Wait(5);
    EXPECT_FALSE(AdvertsStarted());

    TapAndWait("AcceptConsentButton");
    EXPECT_TRUE(game->CanTap("TestBanner"));
    EXPECT_TRUE(game->CanTap("PlayButtonInMainScreen")) << "the Back key did not reach the game";

    OpenSettings();
    TapAndWait("PrivacySettingsButton");
    TapAndWait("RefuseConsentButton");
    Begin();
    EXPECT_FALSE(game->CanTap("AcceptConsentButton"));
    // A refusal takes away personalisation, not the adverts, so the daily gift and the videos stay.
    EXPECT_TRUE(AdvertsStarted());
    EXPECT_TRUE(MyAdManager::IsRewardedAdReady());
    EXPECT_FALSE(Service<TestConsent>().AllowsPersonalisedAds());
}

TEST_F(Privacy, AFailedConsentStepStartsTheAdverts) {
    options.settings.Set("consent_required=true");
    // These are pointers to members, so one body covers both failures: `.*` sets a different flag
    // of TestConsent for each run.
    for (const auto failure : {&TestConsent::failsToUpdate, &TestConsent::failsToLoadForm}) {
        options.prepare = [failure] { Service<TestConsent>().*failure = true; };
        Begin();
        EXPECT_TRUE(MyAdManager::IsRewardedAdReady());
    }
}

TEST_F(Privacy, ACalifornianCanForbidSellingFromTheNextRun) {
    Serve("geoip/privacy.json", R"({"country": "US", "region": "California"})");
    Begin();
    OpenSettings();
    TapAndWait("PrivacySettingsButton");
    TapAndWait("DoNotSellToggle");
    EXPECT_GT(FindInScene<CustomGdprSwitchToggle>()->handle->anchoredPosition.x, 0);
    TapAndWait("acceptButton");
    EXPECT_FALSE(game->CanTap("DoNotSellToggle"));
    EXPECT_EQ(Prefs().GetInt("com.tovragdpr.doNotSell"), 1);
    // The choice is stored at once, but the running mediation keeps the settings it was started
    // with; the next Begin() hands over the new value.
    EXPECT_FALSE(Mediation().startedWith->doNotSell);

    Begin();
    EXPECT_TRUE(Mediation().startedWith->doNotSell);
}

TEST_F(Privacy, TheBackKeyHeldDownClosesTheCustomScreen) {
    Serve("geoip/privacy.json", R"({"country": "US", "region": "California"})");
    Begin();
    OpenSettings();
    TapAndWait("PrivacySettingsButton");
    // Back again and again, faster than the screen closes.
    for (int presses = 0; presses < 10; ++presses) {
        game->Back();
        game->Wait(0.1);
    }
    EXPECT_FALSE(game->CanTap("DoNotSellToggle"));
    EXPECT_FALSE(FindInScene<CustomGdpr>()->node.IsActive());
}

TEST_F(Privacy, OnlyAnAnsweredRegionLookupIsStored) {
    // The -1 is the default passed to GetInt below, so it means that nothing was stored. The
    // unreadable reply has to go first: preferences last from run to run, and a 0 left by another
    // reply would hide that this one stored nothing.
    const std::pair<std::string, int> runs[] = {{"<html>", -1},
                                                {R"({"country": "US", "region": "Texas"})", 0},
                                                {R"({"country": "US", "region": "Virginia"})", 0}};
    for (const auto& [reply, stored] : runs) {
        Serve("geoip/privacy.json", reply);
        Begin();
        OpenSettings();
        EXPECT_FALSE(game->CanTap("PrivacySettingsButton"));
        EXPECT_EQ(Prefs().GetInt("com.tovra.isCustomGdprRegion", -1), stored) << reply;
    }
}

}  // namespace
}  // namespace dizava
