/*
 * Checks how two remote documents, one for each controller, change the game's values.
 * RemoteConfigTest puts ScriptedHttp in place of the Http service; its replies stay open until
 * Answer() resolves them, so a test chooses their order and content. HostedValues goes through
 * served files instead, and the Journal test needs no game. The controllers keep their values in
 * static members, so what one run sets has to be undone before the next.
 */
#include <nlohmann/json.hpp>

#include "platform/http.hpp"
#include "platform/standin/journal.hpp"
#include "platform/standin/recorded_analytics.hpp"
#include "progress/game_data_controller.hpp"
#include "services/advert_test.hpp"
#include "services/firebase_remote_config_controller.hpp"
#include "services/remote_config_controller.hpp"
#include "support/game/game_test.hpp"

namespace dizava {
namespace {

using testing::ElementsAre;
using First = RemoteConfigController;
using Second = FirebaseRemoteConfigController;

/// Leaves every request open for the test to answer.
struct ScriptedHttp final : Http {
    Reply<HttpResponse> Get(const std::string& url, double) override {
        // Assigning {} puts a fresh promise under the address, so after a repeated request
        // Answer() reaches the newest one.
        return (requests[url] = {}).GetReply();
    }
    Reply<HttpResponse> Head(const std::string& url, double timeout) override { return Get(url, timeout); }
    Reply<> Download(const std::string&, const std::filesystem::path&, double, size_t) override {
        return Promise<>().GetReply();
    }

    std::map<std::string, Promise<HttpResponse>> requests;
};

class RemoteConfigTest : public GameTest {
protected:
    /// Runs the splash until both documents have been asked for.
    void Start(const std::string& analyticsStatus = Analytics::available) {
        // These addresses are plain words because they serve as keys in `requests`.
        options.settings.Set("remote_settings_url=first");
        options.settings.Set("remote_config_url=second");
        // The scripted service has to be in place before the splash asks for its documents.
        options.prepare = [&] {
            provided.emplace(http);
            Service<RecordedAnalytics>().dependencyStatus = analyticsStatus;
        };
        game.emplace(options);
        // No frame has run yet, so the analytics are not ready; the test of custom events expects
        // this one to be dropped.
        First::AddFirebaseEvent("too_early");
        game->Wait(0.1);
    }
    void TearDown() override {
        // Given back while the game still exists; the test that calls Quit() itself keeps the same
        // order.
        provided.reset();
        GameTest::TearDown();
    }
    void Answer(const std::string& url, const std::string& body) {
        // With at(), a document that was never requested throws here and fails the test.
        http.requests.at(url).Resolve(HttpResponse{200, body});
        game->Wait(0.1);
    }

    ScriptedHttp http;
    std::optional<Provided<Http>> provided;
};

TEST_F(RemoteConfigTest, ValuesOfTheRightTypeWithinBoundsOverrideTheDefaultsForOneRun) {
    Start();
    // The first four values are good. The others have a wrong type or lie out of bounds, and each
    // must leave its own default without spoiling its neighbours: 9999999999 does not fit in 32
    // bits, while 2147483647 does, so only an upper bound can refuse it.
    Answer("first",
           R"({"hint_cost": 50, "initial_coin": 500, "WatchButtonWaitingTime": 10, "noti_type_3": "a-b",
                        "MultiHintCost": "7", "PickUpHintCost": 1.5, "CoinPack1": 9999999999, "CoinPack2": [],
                        "CoinPack3": -5, "rewarded_video_cost": -1000000, "level_finish_gift_coin": 2147483647})");
    Answer("second", R"({"and_showlevel_rateus": " 2 ,x,, 5", "show_crosspromo_levelend": true,
                         "and_interstitial_startlevel": "soon"})");
    EXPECT_EQ(First::RandomHintCost, 50);
    EXPECT_EQ(First::WatchButtonWaitingTime, 10);
    EXPECT_EQ(First::noti_type_3, "a-b");
    EXPECT_THAT((std::vector{First::MultiHintCost, First::PickUpHintCost, First::CoinPack1, First::CoinPack2,
                             First::CoinPack3, First::rewarded_video_cost, First::level_finish_gift_coin,
                             Second::InterstitialStartLevel()}),
                ElementsAre(200, 100, 240, 800, 1400, 20, 20, 7));
    // From " 2 ,x,, 5" the spaces are trimmed, and the word and the empty piece are skipped.
    EXPECT_THAT(Second::RateUsLevels(), ElementsAre(2, 5));
    EXPECT_TRUE(Second::IsCrossPromoEndEnabled());
    game->Wait(1);
    EXPECT_EQ(GameDataController::instance->credit(), 500);

    provided.reset();
    Quit();
    // The values are static, so without a reset at the end of the run they would leak into the
    // next one.
    EXPECT_EQ(First::RandomHintCost, 40);
    EXPECT_THAT(Second::RateUsLevels(), ElementsAre(4, 14, 24));
}

TEST_F(RemoteConfigTest, AfterAFailureOnlyTheTunablesAreAskedForAgain) {
    Start();
    http.requests.at("second").Reject(HttpError("too many requests", 429));
    Answer("first", "<html>");
    EXPECT_EQ(log.Count("Fetch throttled until "), 1);
    // Emptied so that the map holds only what is asked for from now on: "first" must come again,
    // or Answer() throws, and "second" must not.
    http.requests.clear();

    game->Wait(6);
    Answer("first", R"({"hint_cost": 50})");
    EXPECT_EQ(First::RandomHintCost, 50);
    EXPECT_FALSE(http.requests.contains("second"));
}

TEST_F(RemoteConfigTest, CustomEventsArePrefixedOnceTheAnalyticsAreReady) {
    Start();
    RecordedAnalytics& analytics = Service<RecordedAnalytics>();
    First::AddFirebaseEvent("team_button_clicked");
    First::AddFirebaseEvent("ce_interstitial_onNext");
    // From here the recorder fails; the error must end as one line in the log and not reach the
    // caller.
    analytics.failing = true;
    First::AddFirebaseEvent("lost");

    EXPECT_EQ(analytics.Count("ce_too_early"), 0);
    // A name that already begins with ce_ is not given the prefix twice.
    EXPECT_EQ(analytics.Count("ce_interstitial_onNext"), 1);
    EXPECT_THAT(*ReadFile(folder / "analytics.jsonl"), testing::HasSubstr("\"ce_team_button_clicked\""));
    EXPECT_EQ(log.Count("firebase eventi atarken hata olustu"), 1);
}

TEST_F(RemoteConfigTest, WithoutTheAnalyticsNothingIsSentOrFetched) {
    Start("UnavailableDisabled");
    First::AddFirebaseEvent("lost");
    EXPECT_EQ(Service<RecordedAnalytics>().Count("ce_lost"), 0);
    EXPECT_FALSE(http.requests.contains("second"));
    EXPECT_EQ(log.Count("dependencies: UnavailableDisabled"), 1);
}

using HostedValues = AdvertTest;

TEST_F(HostedValues, NestedTooDeepAreRefusedLikeAnyOtherReply) {
    // Ten levels are read as usual. With 100,000 the whole document is refused, so even the valid
    // hint_cost beside the nesting stays at its default of 40.
    for (const auto& [depth, taken] : {std::pair(10, true), std::pair(100'000, false)}) {
        const std::string nested = std::string(depth, '[') + std::string(depth, ']');
        Serve("remote/settings.json", R"({"hint_cost": 50, "deep": )" + nested + "}");
        Serve("remote/config.json", R"({"show_crosspromo_levelend": true, "deep": )" + nested + "}");
        Launch().Wait(1);
        EXPECT_EQ(First::RandomHintCost, taken ? 50 : 40) << depth;
        EXPECT_EQ(Second::IsCrossPromoEndEnabled(), taken) << depth;
        Quit();
    }
}

TEST(Journal, IsBoundedInSize) {
    const TempFolder folder;
    // This appends at least 2,000,000 bytes, so staying below 600,000 means that old entries are
    // dropped. The sum takes in every file of the folder, so entries moved to another file there
    // count too.
    for (int i = 0; i < 200; ++i) AppendToJournal(folder / "events", std::string(10'000, 'x'));
    uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) total += file.file_size();
    EXPECT_LT(total, 600'000u);
}

}  // namespace
}  // namespace dizava
