/*
 * Drives the running game against a test server and reads the leaderboard back from the screen. A
 * typical test launches, posts scores as the user or as added players, opens the panel and
 * compares its rows, written as "place name score". Scores must be on the server before the board
 * that shows them is opened. Waits stand between an action and its check, because answers,
 * messages and clock changes take game time to arrive.
 */
#include "competition/competition_test.hpp"
#include "competition/leaderboard_data_controller.hpp"
#include "competition/leaderboard_ui_controller.hpp"
#include "competition/platform_leaderboard_bridge.hpp"
#include "engine/text.hpp"
#include "online/nakama_session_manager.hpp"
#include "platform/standin/recorded_leaderboard.hpp"

namespace dizava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Panel() dereferences the controller's static instance, so it may be used only after a launch has
// created the panel.
class LeaderboardTest : public CompetitionTest {
protected:
    static LeaderboardUIController& Panel() { return *LeaderboardUIController::instance; }
    static bool IsPinned() { return Panel().FixedEntryYourself->node.IsActiveInScene(); }

    // The launch comes first because the post needs the user's session and location.
    void LaunchWithScores(int total, int monthly) {
        LaunchOnline(3);
        RpcAsGame(
            "post_leaderboard_score",
            {{"GlobalScore", total}, {"MontlyScore", monthly}, {"Location", Online().OwnUser().Location}});
    }

    // The number goes into the token, so that players get separate profiles instead of sharing
    // one.
    void Befriend(TestPlayer& player, int number) {
        player.client
            ->LinkFacebookAsync(player.session, nakama::TestProfileToken(fmt::format("friend{}", number)))
            .Get();
    }

    // Links through the client and not through the panel's button, so the game has to be told
    // separately that the account is in use.
    void LinkSocialAccount() {
        Online().Client().LinkFacebookAsync(Online().Session, nakama::TestProfileToken("me")).Get();
        Online().SetFacebookUsed();
    }
};

TEST_F(LeaderboardTest, ShowsAllSixBoardsOfFourHundredPlayers) {
    LaunchWithScores(1995, 515);
    // The month's order is the reverse of all time's. Every other player is a neighbour, every tenth a
    // friend.
    for (int n = 1; n <= 400; ++n) {
        TestPlayer& player = AddPlayer(fmt::format("P{}", n));
        // Player n gets 5n + 1 for all time and 10 * (401 - n) for the month: P1 has 6 and 4000,
        // P400 has 2001 and 10. The user's 1995 and 515 fall between two players, so no place
        // depends on a tie.
        player.PostScore(5 * n + 1, 10 * (401 - n), n % 2 == 0 ? Online().OwnUser().Location : "DE");
        if (n % 10 == 0) Befriend(player, n);
    }
    LinkSocialAccount();
    Open("LeaderboardButton");

    std::vector<std::string> rows = Rows(Panel());
    // The first 100 places, the separator and 100 places around the user make 201 rows.
    ASSERT_EQ(rows.size(), 201);
    EXPECT_EQ(rows[0], "1 P1 4000");
    EXPECT_THAT(std::span(rows).subspan(99, 2), ElementsAre("100 P100 3010", "..."));
    // P349 has 520 and P350 has 510, so 349 players are ahead of 515 and the user is 350th.
    const auto own = std::ranges::find(rows, "350 you 515");
    ASSERT_NE(own, rows.end());
    EXPECT_THAT(std::span(own - 1, 3), ElementsAre("349 P349 520", "350 you 515", "351 P350 510"));
    EXPECT_TRUE(game->Shows("Buradan resmini (avatar)"));
    game->Back();
    EXPECT_TRUE(IsPinned());
    EXPECT_TRUE(game->Shows("350"));
    Panel().list->SetVerticalPosition(0);
    game->Wait(0.1);
    EXPECT_FALSE(IsPinned());

    Open("RegionButton");
    rows = Rows(Panel());
    ASSERT_EQ(rows.size(), 200);
    EXPECT_EQ(rows[0], "1 P2 3990");
    // Of the 349 players ahead, the 174 with even numbers share the user's region, which makes the
    // user 175th.
    EXPECT_EQ(rows[174], "175 you 515");

    Open("FriendsButton");
    rows = Rows(Panel());
    ASSERT_EQ(rows.size(), 30);
    // The list ends at 30 of the 40 friends, so the user, behind 34 of them, has no row in it. The
    // pinned entry stands in and carries the world place, 350.
    EXPECT_EQ(rows[29], "30 P300 1010");
    EXPECT_TRUE(IsPinned());
    EXPECT_EQ(Panel().FixedEntryYourself->Rank, 350);

    // The temporary vector lives until Join returns. A span kept beyond this expression would
    // dangle.
    const auto top = [] { return Join(std::span<const std::string>(Rows(Panel())).first(3), ", "); };
    Open("TÜM ZAMANLAR");
    EXPECT_EQ(top(), "1 P400 2001, 2 you 1995, 3 P390 1951");
    EXPECT_FALSE(IsPinned());
    Open("RegionButton");
    EXPECT_EQ(top(), "1 P400 2001, 2 you 1995, 3 P398 1991");
    Open("WorldButton");
    EXPECT_EQ(top(), "1 P400 2001, 2 P399 1996, 3 you 1995");
    EXPECT_TRUE(game->Shows("2.001"));

    game->Tap("List/LeaderboardEntry");
    EXPECT_EQ(Screen(), Screens::ProfileEditPanel);
}

TEST_F(LeaderboardTest, TellsOfPlacesGainedAndLost) {
    LaunchOnline(3);
    const std::string region = Online().OwnUser().Location;
    for (const char* name : {"Ada", "Bora", "Can"}) AddPlayer(name).PostScore(1, 1, region);
    // The second launch starts with the three rivals already on the server. With one point each,
    // they are all passed by the first solved level.
    Launch();
    AwaitLogin();
    Play().SolveLevel();
    game->WaitForText("MART Dünya listesinde 3 kişinin önüne geçtin!");
    const int monthly = LeaderboardDataController::instance->MontlyScore;
    EXPECT_EQ(monthly, Progress().score());

    // 6000 is more than the user has earned, so these two newcomers cost exactly two places.
    for (const char* name : {"Derya", "Ece"}) AddPlayer(name).PostScore(6000, 6000, region);
    Play().SolveLevel();
    game->WaitForText("MART Dünya listesinde 2 sıra geriledin!");
    Play().SolveLevel();
    game->WaitForButton("nextButton");
    // Absence proves something only after the message has had time to appear.
    game->Wait(1);
    EXPECT_FALSE(game->Shows("Dünya listesinde"));
}

TEST_F(LeaderboardTest, PostsWhatWasEarnedOfflineAndStartsEachMonthAgain) {
    LaunchOnline(3).Wait(1);
    SetNetwork(false);
    Open("LeaderboardButton");
    EXPECT_TRUE(game->Shows("İnternet bağlantınızı kontrol edin!"));
    Play().Play(1);
    SetNetwork(true);
    game->Back();
    Open("LeaderboardButton");
    EXPECT_THAT(Rows(Panel()), ElementsAre(fmt::format("1 you {}", Progress().score())));

    // Three seconds before the month ends, the old countdown can still be seen before April
    // replaces it.
    SkipTo(DateTime::From(2026, 3, 31, 23, 59, 57));
    game->Wait(0.1);
    // The last digit is left open because the clock keeps running.
    EXPECT_TRUE(game->Shows("00:00:0"));
    game->WaitForText("NİSAN");
    game->WaitForText("Şu an gösterilecek bir sıralama yok.");
    EXPECT_EQ(LeaderboardDataController::instance->MontlyScore, 0);
    game->Back();
    EXPECT_EQ(Screen(), Screens::WelcomeScreen) << "reopening must keep the first screen to return to";
}

TEST_F(LeaderboardTest, OpensAtTheMonthsEndOverAHeldBackKeyAndBackLeadsOut) {
    LaunchOnline(16).Wait(1);
    Open("LeaderboardButton");
    game->Back();
    Play().ReachLevel();
    // This notice holds the Back key during play. The board must open above it at the month's end
    // and, once closed, leave it active.
    ScreenManager().OpenExtraWordsForLeaderboardInfoPanel();
    game->Wait(1);

    SkipTo(DateTime::From(2026, 3, 31, 23, 59, 57));
    game->WaitForText("NİSAN");
    ASSERT_EQ(Screen(), Screens::LeaderBoardPanel);
    game->Back();
    game->Wait(1);
    EXPECT_EQ(Screen(), Screens::Gameplayscreen);
    EXPECT_TRUE(ScreenManager().ExtraWordsForLeaderboardInfoPanel->IsActive());
    game->Back();
    game->Wait(1);
    EXPECT_EQ(Screen(), Screens::Gameplayscreen) << "the notice beneath still holds the Back key";
}

TEST_F(LeaderboardTest, DrawsDamagedPlayersWithFallbacks) {
    LaunchWithScores(5, 5);
    Open("LeaderboardButton");
    LeaderboardEntry& row = *Panel().MovingEntryYourself;
    for (const char* metadata :
         {"", "[1", R"({"avatar_index":99,"points":"x"})", R"({"avatar_index":2,"points":[]})"}) {
        // The name has 17 characters and is cut to 14 plus three dots. Its "<b>" must appear as
        // plain text, and unusable metadata must still leave a picture but no crown.
        row.SetButton({.DisplayName = "<b>on yedi harf!!", .Metadata = metadata}, {.Score = 7, .Rank = 4});
        EXPECT_TRUE(game->Shows("<b>on yedi har...")) << metadata;
        EXPECT_TRUE(row.ProfileImage->sprite);
        EXPECT_FALSE(row.CrownImage->node.IsActive());
        EXPECT_EQ(row.RankText->text, "4");
    }
    // 60 points reach the second crown, index 1, and the third place has a medal.
    row.SetButton({.Metadata = R"({"avatar_index":2,"points":[60]})"}, {.Rank = 3});
    EXPECT_EQ(row.CrownImage->sprite, Sprite("Crowns/0/1"));
    EXPECT_EQ(row.MedalImage->sprite, Sprite("Sprites/medal_3"));
    EXPECT_EQ(BasicLeaderboardController().UserOf({.OwnerId = "missing"}).DisplayName, "");
}

TEST_F(LeaderboardTest, StaysUsableWhenTheServerFails) {
    LaunchWithScores(5, 5);
    Open("LeaderboardButton");
    Open("FriendsButton");
    EXPECT_TRUE(game->CanTap("FacebookPanel/ConnectButton"));
    LinkSocialAccount();
    const auto fail = [&](const char* button) {
        // Tapping only while the probe reports a connection makes this a server failure, not the
        // offline case with its own message.
        game->WaitUntil("a probe", [] { return HasInternet(); });
        backend.server.reset();
        game->Tap(button);
        game->Wait(0.5);
        backend.Restart();
        EXPECT_THAT(Rows(Panel()), IsEmpty());
        EXPECT_FALSE(Panel().WaitingPanel->IsActive());
    };
    fail("WorldButton");
    EXPECT_TRUE(Panel().NoDataPanel->IsActive());
    fail("FriendsButton");
    EXPECT_TRUE(game->Shows("Hata oluştu! Daha sonra tekrar deneyiniz."));
    game->Wait(6);
    Open("TÜM ZAMANLAR");
    EXPECT_THAT(Rows(Panel()), ElementsAre("1 you 5"));
}

TEST_F(LeaderboardTest, TeachesItsButtonOnceAndSharingAtTheFourthOpening) {
    // Without the stored mark, the game teaches the button again.
    options.prepare = [] { Prefs().DeleteKey("LeaderboardButtonTutorialShowed"); };
    LaunchOnline(3);
    game->WaitForText("Tebrikler! \"EN İYİ OYUNCULAR\" listesine girdin.");
    game->Tap("Temp");
    for (int opening = 1; opening <= 5; ++opening) {
        ASSERT_EQ(Screen(), Screens::LeaderBoardPanel);
        // The wait gives the sharing tip time to show, so that its absence at the other openings
        // counts.
        game->Wait(2.2);
        EXPECT_EQ(game->Shows("Buradan sıralamanı paylaşabilirsin!"), opening == 4);
        if (opening == 4) game->Tap("Temp");
        game->Tap("LeaderboardPanel/BackButton");
        Open("LeaderboardButton");
    }
    Launch().Wait(3);
    EXPECT_FALSE(game->CanTap("Temp"));
}

TEST_F(LeaderboardTest, ReportsToThePlatformOnlyForASignedInUser) {
    LaunchAfter(3).Wait(0.1);
    RecordedLeaderboard& platform = Service<RecordedLeaderboard>();
    LeaderBoardManager::instance->ReportScore(10);
    platform.failing = true;
    LeaderBoardManager::instance->ReportScore(20);
    platform.signedIn = false;
    // Signed out, the report logs neither success nor failure, which is why both counts stay at
    // one.
    LeaderBoardManager::instance->ReportScore(30);
    game->Frame();
    EXPECT_EQ(log.Count("Update Score Success"), 1);
    EXPECT_EQ(log.Count("Update Score Fail"), 1);
}

}  // namespace
}  // namespace dizava
