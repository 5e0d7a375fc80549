/*
 * Plays the game against two simulated advert networks and checks which one serves each format,
 * when loads are retried, and what the player is paid. Mediation is asked first and the backfill
 * network steps in when it has nothing or cannot show. Most tests set the options before Begin,
 * because a launch reads them, and then change the networks' behaviour while the game runs.
 * Rewards can arrive some time after a video closes, so the payment tests wait past that moment
 * before they compare credits.
 */
#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"
#include "platform/standin/recorded_analytics.hpp"
#include "services/advert_test.hpp"
#include "services/my_ad_manager.hpp"
#include "services/remote_config_controller.hpp"
#include "support/driver/sight.hpp"

namespace dizava {
namespace {

using testing::ElementsAre;
using Result = RewardedAdResult;

class Adverts : public AdvertTest {
protected:
    /// The results that one request gets while its video runs out, or is closed at once.
    std::vector<Result> RequestVideo(bool closeEarly = false) {
        // Shared with the callback, so that a result arriving after this method has returned still
        // has a vector to go to.
        const auto results = std::make_shared<std::vector<Result>>();
        MyAdManager::ShowRewardedAd([results](Result result) { results->push_back(result); });
        if (closeEarly) CloseAdvert();
        // Long enough for a whole video and its reward, so a second result for the same request
        // would be seen too.
        game->Wait(8);
        return *results;
    }

    std::string BannerNetwork() {
        game->Wait(0.1);
        const AdStage::Banner* banner = Service<AdStage>().ShownBanner();
        // An empty name means that no banner is showing.
        return banner ? banner->network : "";
    }

    // Gives the gaps between successive requests for one unit in whole seconds: requests at 1, 3
    // and 7 seconds give 2 and 4.
    static std::vector<int> WaitsBetweenLoads(const TestAdNetwork& network, const std::string& unit) {
        std::vector<int> waits;
        std::optional<double> last;
        for (const TestAdNetwork::Request& request : network.requests) {
            if (request.unit != unit) continue;
            if (last) waits.push_back(static_cast<int>(std::lround(request.time - *last)));
            last = request.time;
        }
        return waits;
    }
};

TEST_F(Adverts, InterstitialsBeginAtSevenLevelsAndPauseTheMusic) {
    Begin(5);
    // The sixth level is completed here, one too few for any interstitial to be requested.
    Play().Play(1);
    EXPECT_THAT(Mediation().requests, testing::Not(testing::Contains(testing::Field(
                                          &TestAdNetwork::Request::format, AdFormat::Interstitial))));
    Play().Play(1);  // the first request only loads one
    EXPECT_TRUE(MyAdManager::IsInterstitialAdReady());

    // The interstitial loaded after the seventh level appears after this one. The music stops for
    // it and must return once the Back key has closed it.
    Play().SolveLevel();
    game->WaitForButton("CloseAdButton");
    EXPECT_FALSE(Sounds().IsBgMusicPlaying());
    game->Back();
    game->Wait(0.2);
    EXPECT_FALSE(game->CanTap("CloseAdButton"));
    EXPECT_TRUE(Sounds().IsBgMusicPlaying());
    const RecordedAnalytics& analytics = Service<RecordedAnalytics>();
    EXPECT_EQ(analytics.Count("ce_interstitial_onNext"), 1);
    EXPECT_EQ(analytics.Count("ad_impression"), 2) << "the banner and the interstitial";
}

TEST_F(Adverts, TheBackfillNetworkServesEveryFormatWhenMediationHasNothing) {
    options.settings.Set("mediation_fill=");
    Begin();
    Play().ReachLevel();
    EXPECT_EQ(BannerNetwork(), "Yedek ağ");
    EXPECT_THAT(RequestVideo(), ElementsAre(Result::Rewarded));

    Play().SolveLevel();
    game->WaitForButton("CloseAdButton");
    // Unlike a mediation interstitial, a backfill one leaves the music playing.
    EXPECT_TRUE(Sounds().IsBgMusicPlaying());
    CloseAdvert();
    EXPECT_EQ(Service<RecordedAnalytics>().Count("ce_interstitial_onNext"), 1);
    // Only adverts from mediation are reported as impressions, so the count stays 0 although three
    // adverts were shown.
    EXPECT_EQ(Service<RecordedAnalytics>().Count("ad_impression"), 0);

    Mediation().fills = {AdFormat::Banner};
    // Retries are at most 64 seconds apart, so mediation has asked again by now and its banner
    // takes over.
    game->Wait(64);
    EXPECT_EQ(BannerNetwork(), "Aracı ağ");
    MyAdManager::HideBanner();
    // A banner that loads while banners are hidden must not bring itself back.
    Mediation().Load(AdFormat::Banner, "a refresh");
    EXPECT_EQ(BannerNetwork(), "");
}

TEST_F(Adverts, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    options.settings.Set("mediation_fill=");
    options.settings.Set("backfill_fill=");
    Begin();
    // The seven waits add up to 190 seconds, and the next retry would come only at 254, so exactly
    // eight requests fall within this time.
    game->Wait(195);
    for (const std::string format : {"banner", "interstitial", "rewarded"}) {
        EXPECT_THAT(WaitsBetweenLoads(Mediation(), "mediation-" + format),
                    ElementsAre(2, 4, 8, 16, 32, 64, 64));
        EXPECT_THAT(WaitsBetweenLoads(Backfill(), "backfill-" + format),
                    ElementsAre(2, 4, 8, 16, 32, 64, 64));
    }

    Mediation().fills = {AdFormat::Interstitial};
    // This request loads an interstitial, and that success has to reset the growing delay.
    MyAdManager::ShowInterstitial();
    game->Wait(0.1);
    Mediation().fills = {};
    // Clearing the list leaves only the loads that follow the close. They fail again, starting
    // from a wait of 2.
    Mediation().requests.clear();
    MyAdManager::ShowInterstitial();
    CloseAdvert();
    // 2 + 4 + 8 + 16 + 32 is 62, so five waits fit. An old retry still pending would add a request
    // and spoil the series.
    game->Wait(63);  // past the retry that was pending before the success
    EXPECT_THAT(WaitsBetweenLoads(Mediation(), "mediation-interstitial"), ElementsAre(2, 4, 8, 16, 32));
}

TEST_F(Adverts, EachVideoRequestEndsInOneResult) {
    Begin();
    EXPECT_THAT(RequestVideo(), ElementsAre(Result::Rewarded));
    EXPECT_THAT(RequestVideo(true), ElementsAre(Result::Cancelled));
    // Closing a video early is the player's choice, so the backfill network must not offer another
    // in its place.
    EXPECT_EQ(log.Count("HandleRewardedAdClosed"), 0) << "the backfill network was not asked";

    // From here mediation cannot show its video, and each request passes to the backfill network.
    Mediation().failsToShow = true;
    EXPECT_THAT(RequestVideo(true), ElementsAre(Result::Cancelled));
    // A reward half a second after the close still counts; one after a second and a half comes too
    // late, and the request has already ended as cancelled.
    Backfill().rewardDelay = 0.5;
    EXPECT_THAT(RequestVideo(), ElementsAre(Result::Rewarded));
    Backfill().rewardDelay = 1.5;
    EXPECT_THAT(RequestVideo(), ElementsAre(Result::Cancelled));

    // With no new loads, the two videos already held are used up by two failures to display, and
    // the third request finds nothing.
    Backfill().failsToShow = true;
    Backfill().fills = {};
    EXPECT_THAT(RequestVideo(), ElementsAre(Result::FailedToDisplay));
    EXPECT_THAT(RequestVideo(), ElementsAre(Result::FailedToDisplay)) << "the second slot";
    EXPECT_THAT(RequestVideo(), ElementsAre(Result::NotLoaded));
}

TEST_F(Adverts, SwitchesKeepTheBackfillNetworkOut) {
    options.settings.Set("backfill_interstitials=false");
    options.settings.Set("backfill_second_rewarded=false");
    options.settings.Set("mediation_fill=interstitial");
    // This empties the first rewarded unit, and the switch above removes the second, so no video
    // is left anywhere.
    options.prepare = [] { Backfill().emptyUnits = {"backfill-rewarded"}; };
    Begin();
    EXPECT_FALSE(MyAdManager::IsRewardedAdReady());

    Mediation().failsToShow = true;
    const Reply<bool> shown = AdManager::Instance()->ShowInterstitialAsync();
    game->Wait(0.1);
    // The reply must arrive even when nobody can show an advert, or whoever awaits it would be
    // stuck.
    ASSERT_TRUE(shown.IsReady());
    EXPECT_FALSE(shown.Get());
}

TEST_F(Adverts, TheShopsOfferAndTheButtonInALevelPayForAWholeVideo) {
    Begin(4);
    // Opens the shop, where the banner must be hidden, and leaves it with Back, which brings up
    // the offer of a video. The argument decides whether that video is closed or watched.
    const auto offerThen = [&](const auto& watch) {
        game->WaitForButton("ShopButton");
        game->Tap("ShopButton");
        game->Wait(1);
        EXPECT_EQ(BannerNetwork(), "");
        game->Back();
        game->Wait(1);
        game->Tap("watchButton");
        watch();
        game->Wait(10);
        game->Back();
        game->Wait(1);
    };
    // A video closed early pays nothing, so the starting 200 remains. The one watched to the end
    // adds 20.
    offerThen([&] { CloseAdvert(); });
    EXPECT_EQ(Progress().credit(), 200);
    offerThen([&] { game->WaitForText("TEKRAR İZLE"); });
    EXPECT_EQ(Progress().credit(), 220);

    Play().ReachLevel();
    // The button in a level appears only after a while, hence the long limit. It pays another 20.
    game->WaitForButton("WatchButtonInGame", 70);
    game->Tap("WatchButtonInGame");
    game->Wait(10);
    EXPECT_EQ(Progress().credit(), 240);
}

TEST_F(Adverts, AVideoDoublesTheSectionGiftAndClosingItKeepsThePlainOne) {
    for (const bool closeEarly : {false, true}) {
        // Solving the ninth or the eighteenth level ends a section and brings the gift.
        Begin(closeEarly ? 17 : 8);
        Play().SolveLevel();
        // Closes the interstitial that covers the gift after a solved level.
        CloseAdvert();
        game->WaitForButton("DoubleCollect");
        game->Wait(1);
        const int before = Progress().credit();
        game->Tap("DoubleCollect");
        if (closeEarly) {
            CloseAdvert();
            EXPECT_EQ(Progress().credit(), before);
            game->Back();
            game->Wait(1);
            EXPECT_EQ(Progress().credit() - before, 20) << "the Back key collects the plain gift";
        } else {
            game->Wait(6);
        }
        // Going on to the next level gives a second payment the chance to show: 20 in all for the
        // closed video, 40 for the watched one.
        Play().ReachLevel();
        EXPECT_EQ(Progress().credit() - before, closeEarly ? 20 : 40);
    }
}

TEST_F(Adverts, TheSectionGiftsVideoPaysItsDoubleOnceWheneverItsRewardComes) {
    // The backfill network serves the videos, and may grant a reward up to a second after one closes.
    options.settings.Set("mediation_fill=banner");
    options.settings.Set("backfill_fill=banner,rewarded");
    // Four minutes from the next month, which reloads the game when it resumes.
    options.now = DateTime::From(2026, 3, 31, 23, 57);
    // Unlike the shop's video, so that a reward paid by another's rule shows.
    constexpr int gift = 30;
    int before = 0;
    // Waits only until the video has left the screen; its reward may still be on the way.
    const auto videoEnds = [&] {
        game->WaitUntil("the video's end", [] { return !Service<AdStage>().ShownFullScreen(); });
    };
    const auto tapOnceUsable = [&](const char* button) {
        game->WaitForButton(button, 5);
        game->Tap(button);
    };
    // The plain 30 must be there as soon as the game pauses, since a paused game may never come
    // back. A reward that follows adds only the other 30, giving 60 and not 90.
    const auto pauseFor = [&](double seconds) {
        game->Pause();
        EXPECT_EQ(Progress().credit() - before, gift) << "a pause pays the plain gift at once";
        game->GetClock().Advance(seconds);
        game->Resume();
    };
    // Each row says how the video behaves, what the player does after tapping, and the total paid:
    // 30 when no reward counts, 60 when one does. From 23:57 the pause of four minutes passes
    // midnight, while that of one minute does not.
    const struct {
        const char* what;
        bool failsToShow;
        std::optional<double> rewardDelay;
        std::function<void()> then;
        int paid;
    } cases[] = {
        {"a video that cannot show",
         true,
         {},
         [&] {
             tapOnceUsable("DoubleCollect");
             tapOnceUsable("CollectPlain");
         },
         gift},
        {"a video closed early, then one watched",
         false,
         {},
         [&] { CloseAdvert(), tapOnceUsable("DoubleCollect"), videoEnds(); },
         2 * gift},
        {"Back before a late reward", false, 0.5, [&] { videoEnds(), game->Back(); }, 2 * gift},
        {"a new month before a late reward", false, 0.5, [&] { pauseFor(4 * 60), videoEnds(); }, 2 * gift},
        {"a pause, then the reward", false, {}, [&] { pauseFor(60), videoEnds(); }, 2 * gift},
        {"a plain collect before a reward that comes too late", false, 1.5,
         [&] { videoEnds(), tapOnceUsable("CollectPlain"); }, gift},
    };
    // Each round launches anew with eight levels completed, so the level solved is index 8, which
    // ends a section.
    for (const auto& c : cases) {
        Begin(8);
        RemoteConfigController::level_finish_gift_coin = gift;
        Backfill().failsToShow = c.failsToShow;
        Backfill().rewardDelay = c.rewardDelay;
        Play().SolveLevel();
        game->WaitForButton("DoubleCollect");
        game->Wait(1);
        before = Progress().credit();
        game->Tap("DoubleCollect");
        game->Wait(0.1);
        c.then();
        // Outlasts the longest reward delay in the table, 1.5 seconds, before the player moves on.
        game->Wait(3);
        game->WaitUntil("the main scene", [&] { return game->GetEngine().SceneName() == "Main"; });
        Play().ReachLevel();
        game->Wait(3);
        EXPECT_EQ(Progress().credit() - before, c.paid) << c.what;
        // Index 9 shows that progress advanced by one level, however the gift was collected.
        EXPECT_EQ(Progress().getPuzzleIndex(LevelManager::instance->level), 9) << c.what;
    }
}

TEST_F(Adverts, AVideosLateRewardPaysByItsOwnOfferWhenAnotherHasBeenAskedFor) {
    // The backfill network serves the videos, keeps a second one ready, and grants a reward after a close.
    options.settings.Set("mediation_fill=banner");
    options.settings.Set("backfill_fill=banner,rewarded");
    Begin(8);
    // Just inside the time in which a late reward still counts.
    Backfill().rewardDelay = 0.9;
    Play().SolveLevel();
    game->WaitForButton("DoubleCollect");
    game->Wait(1);
    const int before = Progress().credit();
    game->Tap("ShopButton");
    game->Wait(1);
    game->Back();
    game->Wait(1);
    // The first of two videos: it belongs to the shop's offer, while the section gift is still
    // uncollected behind it.
    game->Tap("watchButton");
    game->WaitUntil("the shop's video's end", [] { return !Service<AdStage>().ShownFullScreen(); });
    game->Wait(0.1);
    game->Back();
    game->Wait(0.5);
    // About 0.6 seconds have passed since the shop's video closed, so its reward, due at 0.9,
    // arrives while the gift's request is open. Each must be paid by its own rule: 20 for the shop
    // and 40 for the doubled gift.
    game->Tap("DoubleCollect");  // before the shop's reward has come
    game->Wait(10);
    Play().ReachLevel();
    EXPECT_EQ(Progress().credit() - before, 20 + 40) << "the shop's video and the doubled gift";
}

TEST_F(Adverts, TheBannerCoversNoControl) {
    // Measures the banner's upper edge, then requires the lower edge of each reachable control to
    // lie on or above it.
    const auto expectClear = [&] {
        game->Wait(1.5);
        const Node& banner = PersistentRoot().Require("TestAdverts/TestBanner");
        ASSERT_TRUE(banner.IsActive());
        const float top = banner.WorldPosition().y + banner.Size().y;
        // Hidden before the controls are collected, so that one lying beneath the banner is found
        // instead of being left out as covered.
        MyAdManager::HideBanner();
        game->Frame();
        for (const Control& control : ReachableControls()) {
            const Node& node = *control.node;
            // The position marks the pivot, so the lower edge is that much further down: a control
            // 100 high with its pivot at 0.5 and its position at 300 begins at 250.
            EXPECT_GE(node.WorldPosition().y - node.pivot.y * node.Size().y, top) << node.name;
        }
        // Shown again, because the next check starts by requiring an active banner.
        MyAdManager::ShowBanner();
    };
    // A common phone shape, a taller one and a wider one, since the layout shifts with the
    // proportions.
    for (const Vec2 size : {Vec2{540, 960}, {540, 1200}, {720, 960}}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        options.size = size;
        // Four completed levels keep the count below seven, so no interstitial covers the screens
        // being measured.
        Begin(4);
        Play().ReachLevel();
        expectClear();
        game->Back();
        expectClear();
        Play().SolveLevel();
        game->WaitForButton("nextButton");
        expectClear();
    }
}

}  // namespace
}  // namespace dizava
