/*
 * Plays tournament rounds through the real screens against a test server, from the invitation to
 * the reward, and compares what the game shows with what the server stores. A typical test
 * prepares an account, launches online, joins with a score, moves the clock past the end of the
 * round and opens the results. The clock decides which round and season are current, so tests play
 * first and skip time afterwards. Patching or breaking server functions brings about odd replies
 * and failed calls. Coins are read from the local progress and crown points from the stored user,
 * because the two can differ when a call fails.
 */
#include "competition/competition_test.hpp"
#include "competition/crown_scroller.hpp"
#include "competition/tournament_button_controller.hpp"
#include "competition/tournament_controller.hpp"
#include "competition/tournament_season.hpp"
#include "competition/tournament_season_controller.hpp"
#include "competition/tournament_star_controller.hpp"
#include "competition/tournament_ui_controller.hpp"
#include "engine/text.hpp"
#include "online/nakama_session_manager.hpp"
#include "online/profile_button_controller.hpp"

namespace dizava {
namespace {

using testing::ElementsAre;

// The test's clock starts on the last day of the north season; the round ends in the east season.
const DateTime roundEnd = DateTime::From(2026, 3, 7, 21), nextRound = DateTime::From(2026, 3, 9);
// Index of the east season in the list of four crown point totals. WinRound writes the player's
// points to this slot and StoredCrownPoints reads it, because the round's reward lands there.
constexpr int east = 1;

class TournamentTest : public CompetitionTest {
protected:
    // Creates the player and enters the round with that many stars in one call, so a test can
    // place a rival exactly above or below the game's own score.
    void Join(const std::string& name, int stars) {
        AddPlayer(name).Rpc("run_tournament_join_logic", {{"tournamentScore", stars}});
    }

    // Replaces the whole stored list, one total per season. The call is made in the game's name,
    // so the tests launch online first.
    void SetCrownPoints(std::vector<int> points) {
        RpcAsGame("UpdateMetaData2", {{"avatar_index", 1}, {"points", points}});
    }
    // Reads the server's copy, which may lag behind the total on the screen when the update
    // failed.
    int StoredCrownPoints() { return PlayerMetadata::FromJson(StoredUser().Metadata).points[east]; }

    /// First place earns 500 coins and 20 crown points.
    void WinRound(int crownPoints) {
        // The account takes the sum of the crown points that are stored a few lines below, and has
        // to be set up before the launch that uses it.
        UseAnAccountOfAYear(crownPoints);
        LaunchOnline(10);
        SetCrownPoints({0, crownPoints, 0, 0});
        // Nobody else joins, so 50 stars are enough for first place.
        RpcAsGame("run_tournament_join_logic", {{"tournamentScore", 50}});
        // The game is closed before the clock moves, so the end of the round is first met by the
        // next launch, as it is in OpenResults.
        Quit();
        SkipTo(roundEnd.AddSeconds(60));
    }

    // Needs a finished round with an uncollected reward as the server tells it; otherwise the wait
    // for the results label fails.
    void OpenResults() {
        Launch().WaitForText("SONUÇLAR");
        Open("TournamentButton");
    }

    // The Back key is disabled while a reward is being collected. Balances and stored points are
    // read only after this wait, when the collection has ended.
    void AwaitCollection() {
        game->WaitUntil("the Back key", [] { return !ScreenManager().backButtonDisabled; });
    }

    static std::string StarCount() {
        return TournamentStarController::instance->TournamentStarCountText->text;
    }
};

// Follows one player from third to second place: Ada stays ahead with 900 stars, and Bora joins
// with one star more than the player's first level gave.
TEST_F(TournamentTest, RunsFromInvitationToRewardAndOnToTheNextRound) {
    // Ada plays the whole round, and has earned her stars by its last hour.
    TestPlayer& ada = AddPlayer("Ada");
    // Joining returns the id of the round, which is needed to write Ada's record directly further
    // down.
    const std::string round =
        ada.Rpc("run_tournament_join_logic", {{"tournamentScore", 0}}).at("tournament_id");
    // One hour before the end, so that the countdown checked below begins with 00:59.
    SkipTo(roundEnd.AddSeconds(-3600));
    ada.client->WriteTournamentRecordAsync(ada.session, round, 900).Get();
    UseAnAccountOfAYear(10);
    LaunchOnline(10);
    SetCrownPoints({0, 10, 0, 0});
    Launch().WaitForText("YENİ");
    Open("TournamentButton");
    EXPECT_EQ(Screen(), Screens::JoinTournamentPanel);
    game->Tap("KATIL");
    Play().ReachLevel();
    // Counted before the first swipe, so it is the number of stars the whole level gives, one for
    // each word.
    const auto words = static_cast<int>(MissingWords().size());
    Play().Swipe(MissingWords().front());
    game->Wait(3);
    EXPECT_EQ(StarCount(), "1");

    Launch();  // the star is saved with the level
    AwaitLogin();
    Play().SolveLevel();
    game->WaitForButton("nextButton");
    EXPECT_EQ(CurrentTournament().Score, words);
    EXPECT_TRUE(game->Shows("#2"));
    EXPECT_TRUE(game->Shows("00:59:"));

    // One star more than the player has puts Bora second and the player third, until the next
    // solved level turns that around.
    Join("Bora", words + 1);
    Open("TournamentButton");
    EXPECT_THAT(
        Rows(*TournamentUIController::instance),
        ElementsAre("1 Ada 900", fmt::format("2 Bora {}", words + 1), fmt::format("3 you {}", words)));
    EXPECT_TRUE(game->Shows("x300"));
    game->Back();
    Play().SolveLevel();
    game->WaitForButton("nextButton");
    EXPECT_TRUE(game->Shows("#2"));
    EXPECT_TRUE(TournamentButtonController::instance->LevelUpAnim->IsActive());

    Play().ReachLevel();
    game->Back();
    Open("TournamentButton");
    // The round ends while its panel is open. The game has to return to the welcome screen by
    // itself, and a tap on the button must open nothing while the results are being calculated.
    SkipTo(roundEnd);
    game->WaitForText("HESAPLANIYOR");
    game->Tap("TournamentButton");
    EXPECT_EQ(Screen(), Screens::WelcomeScreen);
    game->WaitForText("Turnuva bitti! Şimdi ödül zamanı!");

    const int coins = Progress().credit();
    Open("TournamentButton");
    EXPECT_TRUE(game->Shows("Turnuvayı 2. olarak tamamladın."));
    // Leaving with Back collects the reward too; CollectButton is not tapped in this test. Second
    // place adds 400 coins and 18 crown points, so 10 becomes 28.
    game->Back();
    EXPECT_EQ(Progress().credit(), coins + 400);
    AwaitCollection();
    EXPECT_EQ(StoredCrownPoints(), 28);
    EXPECT_EQ(Seasons().RankPanelCrownScroller->crownPoint->crownPoint, 28);
    EXPECT_EQ(ProfileButtonController::instance->CrownProfileImage->sprite, Sprite("Crowns/1/0"));
    EXPECT_EQ(Screen(), Screens::WelcomeScreen);
    EXPECT_FALSE(game->CanTap("TournamentButton"));

    // Losing and regaining the connection just before the new round must not bring the button back
    // early. The wait of 40 seconds then spans the start of the round, 30 seconds away.
    SkipTo(nextRound.AddSeconds(-30));
    SetNetwork(false);
    SetNetwork(true);
    EXPECT_FALSE(game->CanTap("TournamentButton"));
    game->WaitForText("Yarışa hazır mısın? Yeni turnuva başladı!", 40);
    game->WaitForText("YENİ");
    Play().SolveLevel();
    game->Wait(1);
    // The total equals the stars of this level alone, so nothing was carried over from the
    // finished round.
    EXPECT_EQ(CurrentTournament().Score, CurrentTournament().ScoreInLevel);
}

TEST_F(TournamentTest, AnnouncesTheNewRoundEvenWhenItsStatusCannotBeRead) {
    // The fraction in end_active makes the reply unreadable. The announcement has to come all the
    // same, while the status stays at idleTime.
    PatchFunctions({{R"(return {exist = "true"} end)",
                     R"(return {exist = "true", start_active = 0, end_active = 0.5, end_time = 0} end)"}});
    SkipTo(nextRound.AddSeconds(-30));
    LaunchOnline(10);
    game->WaitForText("Yarışa hazır mısın? Yeni turnuva başladı!", 40);
    EXPECT_EQ(CurrentTournament().TournamentStatus, TournamentStatus::idleTime);  // the reply was not applied
}

TEST_F(TournamentTest, StaysHiddenBelowNineLevelsAndShowsOnReachingThem) {
    // The two seconds give a button that should stay hidden the time to appear; checked at once,
    // its absence would prove nothing.
    LaunchOnline(8).Wait(2);
    EXPECT_FALSE(game->CanTap("TournamentButton"));
    EXPECT_FALSE(game->CanTap("TeamButton"));
    Play().SolveLevel();
    // Words found below the threshold earn no stars.
    EXPECT_EQ(CurrentTournament().ScoreInLevel, 0);
    // The ninth level opens both in the session in which it is played.
    Play().ReachLevel();
    game->Back();
    game->WaitForButton("TournamentButton");
    game->WaitForButton("TeamButton");
}

// At the cap of 700 crown points, newly won points are paid out as coins, ten for each, and the
// stored total stays where it is.
TEST_F(TournamentTest, TurnsPointsIntoCoinsAtTheCap) {
    WinRound(700);
    OpenResults();
    game->Tap("CollectButton");
    AwaitCollection();
    // The opening balance of 200, 500 for first place and 20 points at 10 coins each make 900.
    EXPECT_EQ(Progress().credit(), 200 + 500 + 20 * 10);
    EXPECT_EQ(StoredCrownPoints(), 700);
    Open("ContinueButtonInFinishHeader");
    EXPECT_EQ(Screen(), Screens::Gameplayscreen);
    EXPECT_TRUE(game->Shows("900"));
}

// The coins and the new total must hold on the device although both calls that report them fail:
// the game shows 30 + 20 = 50 while the server still has 30.
TEST_F(TournamentTest, PaysOnceAndKeepsThePointsWhenTheServerDoesNotHear) {
    WinRound(30);
    BreakFunctions({"reward_tournament_player", "UpdateMetaData2"});
    OpenResults();
    game->Tap("CollectButton");
    AwaitCollection();
    EXPECT_EQ(Seasons().RankPanelCrownScroller->crownPoint->crownPoint, 50);
    game->Back();
    Open("TournamentButton");
    EXPECT_EQ(Screen(), Screens::TournamentListBoardPanel);
    EXPECT_EQ(StoredCrownPoints(), 30);

    // With the functions working again, the next start sends the points that were held back,
    // bringing the server to 50. The balance of 700 shows that the 500 coins were not paid a
    // second time.
    Quit();
    BreakFunctions({});
    OpenResults();
    EXPECT_EQ(Screen(), Screens::TournamentListBoardPanel);
    EXPECT_EQ(CurrentTournament().TournamentStatus, TournamentStatus::idleTime);
    EXPECT_EQ(Progress().credit(), 700);
    EXPECT_EQ(StoredCrownPoints(), 50);
}

TEST_F(TournamentTest, PaysOneRewardARoundWhateverEndOrTournamentTheServerNames) {
    WinRound(30);
    // A server that never marks the reward as collected, and names the round as each start says: its end
    // moved by some seconds, or another tournament.
    const auto nameTheRound = [this](int shift, const char* id) {
        // The first replacement drops the check for a collected reward, so the server offers the
        // finished round at each start. The other two change its end and its id.
        PatchFunctions(
            {{"record and (round.active or not has_collected(player, round))", "record"},
             {"end_active = round.end_active, end_time = round.end_time",
              fmt::format("end_active = round.end_active + {0}, end_time = round.end_time + {0}", shift)},
             {"exist = \"true\", tournament_id = ID",
              fmt::format("exist = \"true\", tournament_id = {}", id)}});
    };
    nameTheRound(0, "ID");
    OpenResults();
    game->Tap("CollectButton");
    AwaitCollection();
    // The later starts say nothing about double payment unless the first one has paid, so the test
    // stops here if it has not.
    ASSERT_EQ(Progress().credit(), 200 + 500);

    // The same round again, its end moved by one or two seconds later or one earlier, and at last
    // under another id. None of these may pay again.
    const std::pair<int, const char*> starts[] = {
        {0, "ID"}, {1, "ID"}, {2, "ID"}, {-1, "ID"}, {0, "ID .. '2'"}};
    for (const auto& [shift, id] : starts) {
        SCOPED_TRACE(fmt::format("{} {}", shift, id));
        nameTheRound(shift, id);
        // Taken before the launch, so that the wait below needs a status logged by this start and
        // not an older one.
        const int statuses = log.Count("Tournament status");
        Launch();
        game->WaitUntil("the status", [&] { return log.Count("Tournament status") > statuses; });
        game->Wait(1);
        // Whether the results are offered again is left open. If they are, the test collects them,
        // and only the balance decides.
        if (game->Shows("SONUÇLAR")) Open("TournamentButton");
        game->Wait(1);
        if (game->CanTap("CollectButton")) {
            game->Tap("CollectButton");
            AwaitCollection();
        }
        EXPECT_EQ(Progress().credit(), 200 + 500);
    }
    EXPECT_EQ(StoredCrownPoints(), 50);
}

// Rewards outside the sensible range are limited before they are paid: a negative or unreadably
// large value pays nothing, and one at the integer limit pays at most 5000 coins and 700 points.
// In the second case this makes 200 + 5000 + 7000 = 12200.
TEST_F(TournamentTest, AHostileRewardsTableNeitherTakesCoinsNorPaysAFortune) {
    struct Case {
        std::string reward;
        int crownPoints, balance;
    };
    // At the cap of 700 crown points each point becomes 10 coins.
    const Case cases[] = {{"{coin = -1000000, crown = 20}", 30, 200},
                          {"{coin = 2147483647, crown = 2147483647}", 700, 200 + 5000 + 700 * 10},
                          {"{coin = 1e300, crown = -5}", 700, 200}};
    for (const Case& each : cases) {
        // Each case has a device of its own, named after its reward text, so that the second loop
        // can return to it. The rounds are played in a separate loop because they must be finished
        // before the clock moves past the end.
        UseDevice(each.reward);
        UseAnAccountOfAYear(each.crownPoints);
        LaunchOnline(10);
        SetCrownPoints({0, each.crownPoints, 0, 0});
        RpcAsGame("run_tournament_join_logic", {{"tournamentScore", 50}});
    }
    Quit();
    SkipTo(roundEnd.AddSeconds(60));
    for (const auto& [reward, crownPoints, balance] : cases) {
        UseDevice(reward);
        PatchFunctions({{"{coin = band.coin, crown = band.crown}", reward}});
        OpenResults();
        if (game->CanTap("CollectButton")) {
            game->Tap("CollectButton");
            AwaitCollection();
        }
        EXPECT_EQ(Progress().credit(), balance) << reward;
        // A valid crown value may still add points; what matters is that none are lost.
        EXPECT_GE(StoredCrownPoints(), crownPoints) << reward;
        // Another launch shows that the balance was saved as it was displayed and that nothing is
        // added at the start.
        Launch();
        EXPECT_EQ(Progress().credit(), balance) << reward;
    }
}

// Without the server's time the metadata stays unread, and collecting has to fail with a message
// instead of paying. The reward must survive this, so after a restart with the function working it
// can be collected.
TEST_F(TournamentTest, PaysNothingBeforeTheMetadataIsRead) {
    WinRound(30);
    BreakFunctions({"GetServerTime"});
    OpenResults();
    game->Tap("CollectButton");
    game->WaitForText("Hata oluştu! Daha sonra tekrar deneyiniz.");
    EXPECT_EQ(Progress().credit(), 200);
    game->Back();
    EXPECT_EQ(Screen(), Screens::WelcomeScreen);
    Open("ProfileButton");
    EXPECT_EQ(Seasons().seasonDateTitle->text, "");
    log.TakeUnhandled();  // the failed request for the time

    Quit();
    BreakFunctions({});
    OpenResults();
    EXPECT_TRUE(game->CanTap("CollectButton"));
}

// The list still opens when the rewards cannot be fetched, with a dash in place of two of its
// values.
TEST_F(TournamentTest, ShowsDashesWithoutTheRewardsTable) {
    WinRound(0);
    BreakFunctions({"get_tournament_rewards2"});
    OpenResults();
    EXPECT_EQ(Screen(), Screens::TournamentListBoardPanel);
    EXPECT_EQ(std::ranges::count(game->Texts(), "-"), 2);
}

TEST_F(TournamentTest, PlayGoesOnWhenACallFails) {
    for (const char* function :
         {"get_tournament_status", "run_tournament_join_logic", "post_leaderboard_score"}) {
        // A device for each function keeps the progress of one failure out of the next.
        UseDevice(function);
        BreakFunctions({function});
        LaunchOnline(10).Wait(1);
        Play().Play(1);
        game->Back();
        EXPECT_EQ(Screen(), Screens::WelcomeScreen) << function;
    }
}

TEST_F(TournamentTest, SurvivesGoingOffline) {
    LaunchOnline(10);
    Play().Play(1);
    // The stars won before the connection is lost. The level played offline must not add to them,
    // as the comparison after reconnecting shows.
    const int total = CurrentTournament().Score;
    game->SetNetwork(false);
    Play().Play(1);  // the write fails before the probe has noticed
    EXPECT_EQ(StarCount(), "!");
    Open("TournamentStarPanel");
    EXPECT_EQ(Screen(), Screens::NoWifiPanel);
    game->Back();
    game->Back();
    game->Wait(2);
    EXPECT_TRUE(game->Shows("ÇEVRİMDIŞI"));
    Open("TournamentButton");
    game->Tap("NoWifiPanelCloseButton");

    SetNetwork(true);
    EXPECT_EQ(CurrentTournament().Score, total);
    game->WaitForButton("TournamentButton");
    // Cut right before the tap, while the button is still on offer, so the panel opens and then
    // finds no ranking to load.
    game->SetNetwork(false);
    game->Tap("TournamentButton");
    game->WaitForText("Şu an gösterilecek bir sıralama yok.");
    game->Back();
    EXPECT_EQ(Screen(), Screens::WelcomeScreen);
}

// On 1 July the third season is running. The past season with 60 points shows its crown and the
// one with 19 does not, the current one shows its own, and the 700 points of the coming season
// stay hidden.
TEST_F(TournamentTest, CrownPanelShowsPastCurrentAndFutureSeasons) {
    SkipTo(DateTime::From(2026, 7, 1));
    UseAnAccountOfAYear(60 + 19 + 95 + 700);
    LaunchOnline(3);
    SetCrownPoints({60, 19, 95, 700});
    // Launched again because the list was changed on the server after the first login.
    Launch();
    AwaitLogin();
    Open("ProfileButton");
    game->Wait(5);
    EXPECT_TRUE(game->Shows("GÜNEY SEZONU"));
    EXPECT_TRUE(game->Shows("5 HAZİRAN - 3 EYLÜL"));
    EXPECT_EQ(Seasons().ProfilePanelCrownScroller->view->content->anchoredPosition.x, 2400);
    // Counts a crown as shown only at full scale, so a panel that is active but shrunk does not
    // pass.
    const auto crowns = [] {
        std::vector<bool> shown;
        for (const Ref<TournamentSeason>& season : Seasons().tournamentSeasons)
            shown.push_back(season->CrownPanel->IsActive() && season->CrownPanel->scale.x == 1);
        return shown;
    };
    EXPECT_THAT(crowns(), ElementsAre(true, false, true, false));
    Open("PortraitsButton");
    EXPECT_THAT(crowns(), ElementsAre(false, false, false, false));
}

TEST_F(TournamentTest, FillsAShortListOfOwnCrownPointsWithZeros) {
    SkipTo(DateTime::From(2026, 7, 1));
    LaunchOnline(3);
    // Takes out the server's check of the list, so that one with only two entries gets stored. The
    // game must then fill it to four, or reading the third season would go past its end.
    PatchFunctions({{"checked_points(player, fields.points, account.create_time)", "fields.points"}});
    SetCrownPoints({60, 19});
    Launch();
    AwaitLogin();
    EXPECT_THAT(Seasons().playerMetadata.points, ElementsAre(60, 19, 0, 0));
    EXPECT_EQ(Seasons().crownPoint, 0);
    Open("ProfileButton");
    EXPECT_TRUE(game->Shows("GÜNEY SEZONU"));
}

}  // namespace
}  // namespace dizava
