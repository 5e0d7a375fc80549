/*
 * Plays one long session through the game's own buttons and checks it from the other side, through
 * the client of a second player, ada. The team that the game founds is found, joined and chatted
 * in by ada, and the points of one solved level are read back from the boards with her session.
 * Each stage needs what the one before it left behind, so their order matters. The tournament's
 * checks run only while the server has a round on.
 */
#include "competition/tournament_controller.hpp"
#include "gameplay/shortcuts.hpp"
#include "teams/team_test.hpp"

namespace dizava {
namespace {

/// The online game from its login on, on the local server and on an outside one.
class OnlineGame : public testing::WithParamInterface<Where>, public TeamTest {
protected:
    OnlineGame() : TeamTest(ServerFor(GetParam())) {
        // No interstitial, and no daily gift, which needs a video.
        options.settings.Set("mediation_fill=banner");
        options.settings.Set("backfill_fill=banner");
    }

    // Without an outside server the Outside instance shows up as skipped, rather than passing on a
    // server it was not meant for.
    void SetUp() override {
        if (GetParam() == Where::Outside && !backend.IsOutside()) GTEST_SKIP() << noOutsideServer;
    }

    static nlohmann::json TournamentStatus() {
        return nlohmann::json::parse(Online().Rpc("get_tournament_status", "").Get());
    }

    /// The game's score on a board, as another player reads it.
    std::optional<int64_t> ScoreOn(const std::string& board) {
        // The owner is compared because a list around a player may hold neighbours too. A player
        // who is not on the board gives nullopt, which equals no score, so a wait on it goes on.
        const std::string id = Online().UserId();
        for (const nakama::Record& record :
             ada.client->ListLeaderboardRecordsAroundOwnerAsync(ada.session, board, id, 1).Get().Records)
            if (record.OwnerId == id) return record.Score;
        return std::nullopt;
    }
};

TEST_P(OnlineGame, FoundsATeamThatIsJoinedChattedInAndHelpedThenPlaysInTheTournamentAndOnTheBoards) {
    Start();
    EXPECT_EQ(StoredUser().Location, "TR34");

    const std::string name = backend.players.TeamName("Gece Kuşları");
    Tap({"TeamButton", "TAKIM KUR"});
    Enter("TeamNameInput", name);
    Tap({"JoinTypeAnyone", "GenerateTeamButton"});
    EXPECT_FALSE(Teams().IsOpen());
    const std::vector<nakama::Group> found = ada.client->ListGroupsAsync(ada.session, name, 10).Get();
    // Has to stop the test, since the next line reads found[0].
    ASSERT_EQ(found.size(), 1u);
    team = found[0].Id;
    ada.JoinTeam(team);
    ada.JoinChat(team);

    Tap({"TeamButton"});
    EXPECT_TRUE(Shows("Online: 2/50"));
    // Nothing is tapped between the two waits, so the open screen must itself notice the loss and
    // the return of the network.
    game->SetNetwork(false);
    game->WaitUntil("the count to go", [&] { return game->Shows("Online: 0/50"); });
    game->SetNetwork(true);
    game->WaitUntil("the count to come back", [&] { return game->Shows("Online: 2/50"); });
    Tap({"SendChatInputButton"});
    Enter("InputField", "Hoş geldin!");
    game->Press(Key::Enter);
    ada.Say("Teşekkürler");
    EXPECT_TRUE(Shows("Teşekkürler"));
    // A chat message travels as JSON with its text under "mc", so the typed words are compared in
    // that wrapping.
    EXPECT_THAT(ada.TakeMessages(), testing::Contains(testing::Field(&nakama::ChannelMessage::Content,
                                                                     R"({"mc":"Hoş geldin!"})")));
    Tap({"ChatAskHelpButton"});
    // The newest notification must be the one for this request, as its "message" is what ada
    // answers.
    Help(ada, nlohmann::json::parse(ada.TakeNotifications().back().Content).at("message"));
    EXPECT_TRUE(Shows("Yapılan yardım:1/5"));
    Back();

    // The server answers with the text "true", not a JSON boolean; a missing key counts as no
    // round.
    const bool inARound = TournamentStatus().value("exist", "") == "true";
    if (inARound) {
        game->WaitForText("YENİ");
        Tap({"TournamentButton", "KATIL"});
    } else {
        std::cerr << "No tournament round is on, so the game plays only for the boards.\n";
    }
    const int score = Progress().score();
    Play().SolveLevel();
    game->WaitForButton("nextButton");
    const int points = Progress().score() - score;
    ASSERT_GT(points, 0);
    // The boards are posted to after the level, hence the wait. With 40 points before and 12 for
    // this level, they must show 52 and 12.
    game->WaitUntil("the boards", [&] {
        return ScoreOn("global_alltime_leaderboard") == Progress().score() &&
               ScoreOn("global_monthly_leaderboard") == points;
    });
    if (inARound) {
        EXPECT_GT(CurrentTournament().Score, 0);
        EXPECT_EQ(TournamentStatus().value("score", -1), CurrentTournament().Score);
    }
}

INSTANTIATE_TEST_SUITE_P(Local, OnlineGame, testing::Values(Where::Local));
INSTANTIATE_TEST_SUITE_P(Outside, OnlineGame, testing::Values(Where::Outside));

}  // namespace
}  // namespace dizava
