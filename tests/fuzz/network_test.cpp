// What the game and the local server say to each other.
#include "base/log.hpp"
#include "fuzz/tapped_server.hpp"
#include "online/nakama_session_manager.hpp"
#include "support/driver/monkey.hpp"
#include "support/game/game_test.hpp"
#include "support/game/teammates.hpp"

namespace dizava {
namespace {

/// A member of a lively team, who has joined the tournament.
class FuzzNetwork : public GameTest {
protected:
    void SetUp() override {
        const nakama::ServerAddress address = tap.Address();
        // The settings must be in place before the launch below, as they lead the game to the
        // ports that the tap was given when it was built.
        for (const std::string& setting :
             {"backend_scheme=" + address.scheme, "backend_host=" + address.host,
              "backend_port=" + std::to_string(address.port), "server_key=" + address.serverKey,
              "time_port=" + std::to_string(tap.TimePort())})
            options.settings.Set(setting);
        // The game, the server and the test players share one virtual clock, so that they agree on
        // what time it is.
        options.clock = &clock;
        LaunchAfter(60, 3000).WaitForButton("TeamButton");
        game->Wait(2);
        Online().Rpc("run_tournament_join_logic", R"({"tournamentScore": 50})").Get();
    }

    /// Starts the game anew and goes through the screens that show what the server says.
    void Browse(float damage) {
        // Damage may have broken the game's login, or its token: that round then goes without a team.
        try {
            Online().Rpc("rcp_join_group", nlohmann::json{{"teamId", others.TeamId()}}.dump()).Get();
        } catch (const std::runtime_error& error) {
            LogInfo("The game stays out of the team this round: {}", error.what());
        }
        ++options.seed;
        Quit();
        // Set after the join and Quit, so those still meet sound replies, while the new launch is
        // exposed to damage from its first request on.
        tap.SetDamage(damage);
        const char* buttons[] = {"TeamButton", "TournamentButton", "LeaderboardButton", "ProfileButton"};
        Monkey(Launch(), 300, [&] {
            if (const char* button = game->random.Pick(buttons); game->CanTap(button)) game->Tap(button);
            if (game->random.Chance(0.9f)) return;
            // About one callback in ten lets the teammates act. They talk through the same tap, so
            // damage is switched off meanwhile, or their own calls could fail and end the test.
            tap.SetDamage(0);
            others.Act();
            tap.SetDamage(damage);
        });
        // The level below is played with sound replies again: it asks whether the game recovered
        // from the damage.
        tap.SetDamage(0);
        Play().Play(1);
    }

    /// Makes the calls that a monkey seldom gets to.
    void LeadATeam() {
        // What matters here is the traffic: the tap records a request of each kind, which the test
        // of the local server later damages. The order counts, since the guest must ask to join
        // before the leader can accept, and must be a member before being kicked.
        TestPlayer &leader = players.Add("Ece"), &guest = players.Add("Fırat");
        nlohmann::json form = TestPlayer::TeamForm("Kapalı Takım", false);
        // The chained assignment puts the new team's id both into the form, which the update call
        // needs, and into `team`.
        const std::string team = form["groupId"] = leader.CreateTeam("Kapalı Takım", false);
        leader.Rpc("rcp_update_group", form);
        guest.JoinTeam(team);
        leader.Accept(team, guest);
        leader.client->KickGroupUsersAsync(leader.session, team, {guest.id}).Get();
        guest.client->ListGroupsAsync(guest.session, "%takım%", 10).Get();
        guest.client->LinkFacebookAsync(guest.session, nakama::TestProfileToken("firat")).Get();
        guest.client->ListFriendsAsync(guest.session, 0, 100).Get();
        guest.Rpc("rpc_get_groups_for_join");
    }

    TempFolder serverFolder;
    VirtualClock clock{options.now};
    // Members are built in the order of declaration and destroyed in reverse. The tap needs the
    // folder and the clock, and the players and teammates need the tap, so this order has to stay.
    TappedServer tap{serverFolder.Path(), clock};
    TestPlayers players{tap.Address(), clock};
    Teammates others{players, 1};
    Mutator mutator;
};

TEST_F(FuzzNetwork, DamagedRepliesLeaveAGameToPlay) {
    while (mutator.AnotherRound(2) && !HasFailure()) {
        // Damages between 2% and 40% of what the server says. The loop stops at the first failure,
        // so later rounds do not bury its cause.
        Browse(mutator.random.Range(0.02f, 0.4f));
        // The chains that follow a login end, by design, with the failure of a call.
        EXPECT_THAT(log.TakeUnhandled(),
                    testing::Each(testing::ContainsRegex("^HTTP status|^the reply|\" must be ")));
    }
}

// Stands in for a client's socket: it drops what it is sent, but insists that the server answers
// even damaged frames with well-formed JSON.
struct DeafPeer final : server::Peer {
    void Send(std::string text) override { EXPECT_TRUE(nlohmann::json::accept(text)) << text; }
    void Close() override {}
};

TEST_F(FuzzNetwork, TheLocalServerRefusesDamagedRequestsProperly) {
    LeadATeam();
    // Zero damage, because this run is there to collect sound requests and frames to work from.
    Browse(0);
    Quit();
    // The dispatcher is called directly from here on, past the tap's own recording. The damaged
    // requests therefore do not join the samples, and every round starts from a sound one.
    server::Dispatcher& server = tap.Unplug();
    Random& random = mutator.random;
    while (mutator.AnotherRound(2000)) {
        server::HttpRequest request =
            std::next(tap.requests.begin(), random.Range(0, static_cast<int>(tap.requests.size())))->second;
        // Mostly picks the body. The target is taken when the body is empty or one time in ten,
        // and the authorization one time in twenty, since damage there tends to end the call at
        // the login check.
        std::string& part = random.Chance(0.05f)                          ? request.authorization
                            : request.body.empty() || random.Chance(0.1f) ? request.target
                                                                          : request.body;
        part = mutator.Mutate(part);
        const server::HttpReply reply = server.Serve(request);
        // A refusal in the 400s is a proper answer to damage; a status of 500 or more fails the
        // test.
        ASSERT_LT(reply.status, 500) << request.target << ' ' << request.body << ' ' << reply.body;

        DeafPeer peer;
        const auto& [opening, frame] = random.Pick(tap.frames);
        // An empty result means that the socket was accepted. The opening is replayed undamaged,
        // so its login must still hold.
        ASSERT_FALSE(server.OpenSocket(opening, peer));
        server.SocketReceived(peer, tap.frames.front().second);  // joins the team's chat
        server.SocketReceived(peer, mutator.Mutate(frame));
        // The peer is a local of this round, so the server has to let go of it before the round
        // ends.
        server.SocketClosed(peer);
        server.AnswerDatagram(mutator.MutateBytes(std::string(48, '\x1B')));
    }
    EXPECT_EQ(log.Count("The local server could not"), 0);
}

}  // namespace
}  // namespace dizava
