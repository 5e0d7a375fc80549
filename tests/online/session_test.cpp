/*
 * Tests how a session begins, survives and ends: first accounts, stored tokens, lost networks,
 * stopped or silent servers, and the region and metadata kept with the account. Most tests launch
 * the game, disturb the network, the backend or the clock, run frames until the game has reacted,
 * and then compare the account with the log. The log matters as much as the state, because the
 * number of success lines tells a reconnected socket from a new login. Servers created inside a
 * test must outlive the game that talks to them, so those tests quit before such a server goes.
 * Two plain tests cover the address defaults and the metadata format without a game.
 */
#include <netinet/in.h>
#include <sys/socket.h>

#include "app/backend_host.hpp"
#include "base/files.hpp"
#include "base/text.hpp"
#include "competition/tournament_season_controller.hpp"
#include "online/avatars.hpp"
#include "online/internet_connection_checker.hpp"
#include "online/online_scenario.hpp"
#include "online/timer_controller.hpp"
#include "platform/settings.hpp"
#include "platform/standin/virtual_clock.hpp"
#include "support/basics/tcp.hpp"

namespace dizava {
namespace {

using namespace testing;
using Session = OnlineScenario;
using enum AuthenticationResponse;

TEST_F(GameTest, ANewPlayerWithNoSettingsGetsAnAccountThatTheNextStartRestores) {
    Launch().Wait(2);
    const nakama::User user = Online().OwnUser();
    EXPECT_THAT(user.DisplayName, MatchesRegex("[a-zA-Z0-9]{9,14}"));
    EXPECT_EQ(user.Location, "TR34");
    EXPECT_THAT(user.LangTag, MatchesRegex("[A-Z][a-z]+"));
    const PlayerMetadata metadata = PlayerMetadata::FromJson(user.Metadata);
    EXPECT_THAT(metadata.avatar_index, AllOf(Ge(0), Lt(avatarCount)));
    EXPECT_THAT(user.Metadata, HasSubstr("[0,0,0,0]"));
    // Creating the account belongs to the login, so its line has to come before the one that
    // reports success.
    EXPECT_LT(log.Text().find(">> New Account Created"), log.Text().find(">> Connection Success"));
    const std::string token = Online().Session->AuthToken();

    // The second start happens a minute later. An equal token then shows that the stored session
    // was taken up again instead of a new one being requested.
    options.now = options.now.AddSeconds(60);
    Launch().Wait(2);
    EXPECT_EQ(Online().Session->AuthToken(), token);
    EXPECT_EQ(Online().OwnUser().DisplayName, user.DisplayName);
    EXPECT_EQ(TournamentSeasonController::instance->playerMetadata, metadata);
    EXPECT_TRUE(Online().Socket().IsConnected());
    EXPECT_EQ(log.Count(">> New Account Created"), 1);
}

TEST_F(GameTest, ItsOwnServerTakesTheTestProfiles) {
    Launch().Wait(2);
    const std::string profile = nakama::TestProfileToken("deniz");
    Online().Client().LinkFacebookAsync(Online().Session, profile).Get();
    // With false for the create flag the call finds an existing account or fails, so a matching id
    // proves that the link was made.
    EXPECT_EQ(Online().Client().AuthenticateFacebookAsync(profile, false).Get()->UserId(), Online().UserId());
}

TEST_F(Session, TheTokenIsKeptForTheOwnerAloneAndReplacedWhenUnusable) {
    LaunchOnline(3);
    const std::string id = Online().UserId(), token = Online().Session->AuthToken();
    Quit();
    using enum std::filesystem::perms;
    EXPECT_EQ(ReadFile(TokenFile()), token);
    EXPECT_EQ(std::filesystem::status(TokenFile()).permissions(), owner_read | owner_write);
    // The token belongs in its own file only. Neither the preferences nor anything logged so far
    // may contain it.
    EXPECT_THAT(*ReadFile(options.dataFolder / "preferences.json") + log.Text(), Not(HasSubstr(token)));

    backend.clock.Advance(400 * 86400);
    // Two ways to be unusable: a genuine token that is 400 days old and a text that is no token.
    // In both cases the player has to come back to the same account, and the file has to hold
    // something new.
    for (const std::string& stored : {token, std::string("not a token")}) {
        WriteFileAtomically(TokenFile(), stored);
        LaunchOnline(3);
        EXPECT_EQ(Online().UserId(), id);
        EXPECT_NE(ReadFile(TokenFile()), stored);
    }
}

TEST_F(Session, AColdStartWithoutNetworkPlaysOnAndConnectsWhenItComes) {
    // The network is switched off in the prepare step, so that the game meets no connection from
    // its very start.
    options.prepare = [] { Service<Network>().SetOnline(false); };
    LaunchAfter(2);
    TapWhenThere("ProfileButton");
    game->WaitForText("İnternet bağlantınızı kontrol edin!", 1);
    EXPECT_FALSE(game->CanTap("ConnectButtonMainScreen"));
    Play().Play(1);
    EXPECT_FALSE(Clocks().NTPDate.IsKnown() || Clocks().NakamaDate.IsKnown());
    // Starting offline is not a change of state. The line is expected once, after the network has
    // come up.
    EXPECT_EQ(log.Count("Internet statusu degisti"), 0);

    game->SetNetwork(true);
    AwaitLogin().Wait(11);
    EXPECT_TRUE(Clocks().NTPDate.IsKnown());
    EXPECT_EQ(log.Count("Internet statusu degisti"), 1);
    // The connection arrives without moving the player to another screen. The main screen's button
    // appears only after Back.
    EXPECT_FALSE(game->CanTap("ProfileButton"));
    game->Back();
    game->WaitForButton("ConnectButtonMainScreen");
}

TEST_F(Session, TheKeepAliveFindsARestartedServerAndALostNetworkWithoutANewLogin) {
    LaunchOnline(3).Wait(1);
    const auto connected = [] { return Online().Socket().IsConnected(); };
    backend.Restart();
    // The ping fails because the restart has cut the old connection, which confirms that the wait
    // below sees a new one.
    EXPECT_ANY_THROW(Online().Socket().PingAsync().Get());
    game->WaitUntil("the socket", connected, 11);

    SwitchNetwork(false);
    game->WaitUntil("the watchdog", [] { return !HasInternet(); }, 6);
    EXPECT_FALSE(connected());
    game->SetNetwork(true);
    game->WaitUntil("the socket", [&] { return connected() && HasInternet(); }, 11);
    // Still one success line after two interruptions: the socket was opened again within the
    // session, without another login.
    EXPECT_EQ(log.Count(">> Connection Success"), 1);
}

TEST_F(Session, ABackendThatIsDownReadsAsOfflineAndItsReturnLogsInAndPostsTheNextLevel) {
    // The content host stays up throughout, as one beside a backend of its own does.
    const server::Server content({.dataFolder = folder / "content"}, backend.clock);
    const nakama::ServerAddress address = content.Address();
    // Naming the content host and its time port keeps the NTP date and the content available while
    // the backend is stopped, so the outage is that of the backend alone.
    for (const std::string& setting :
         {"content_scheme=" + address.scheme, "content_host=" + address.host,
          fmt::format("content_port={}", address.port), fmt::format("time_port={}", content.TimePort())})
        options.settings.Set(setting);
    // Asks the leaderboard for the records around the player and picks the player's own. Without
    // one it returns -1, so a score that was never posted cannot pass for a score of 0.
    const auto postedScore = [] {
        const std::string id = Online().UserId();
        for (const nakama::Record& record : Online()
                                                .Client()
                                                .ListLeaderboardRecordsAroundOwnerAsync(
                                                    Online().Session, "global_alltime_leaderboard", id, 1)
                                                .Get()
                                                .Records)
            if (record.OwnerId == id) return record.Score;
        return int64_t{-1};
    };
    const auto probeFinds = [&](bool up) {
        game->WaitUntil("the probe", [up] { return HasInternet() == up; }, 6);
    };

    backend.server.reset();
    LaunchAfter(3).Wait(6);
    EXPECT_FALSE(HasInternet());
    // While the probe finds no server, no login is even tried, so neither an error nor a success
    // is logged.
    EXPECT_EQ(log.Count(">> Connection Error") + log.Count(">> Connection Success"), 0);
    Play().Play(1);
    backend.Restart();
    AwaitLogin();
    Play().Play(1);
    // The level finished during the outage was not posted by itself. The next one posts the whole
    // score, which makes up for it.
    EXPECT_EQ(postedScore(), Progress().score());

    backend.server.reset();
    probeFinds(false);
    Play().Play(1);
    backend.Restart();
    probeFinds(true);
    Play().Play(1);
    EXPECT_EQ(postedScore(), Progress().score());
    game->WaitUntil("the socket", [] { return Online().Socket().IsConnected(); }, 11);
    // The one success is the login after the first return. The second outage needed only a new
    // socket.
    EXPECT_EQ(log.Count(">> Connection Success"), 1);
    Quit();  // before its content host goes
}

TEST_F(Session, AServerThatNeverAnswersHoldsUpNeitherTheFramesNorQuitting) {
    // A socket that listens but is never accepted from: the system completes the connection, so
    // the client's request goes out and then waits for an answer that does not come.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_EQ(bind(silent, generic, size) + listen(silent, 8) + getsockname(silent, generic, &size), 0);
    options.prepare = [&] {
        Service<Settings>().Set(fmt::format("backend_port={}", ntohs(address.sin_port)));
        // The probe finds a server that answers, so that it is the login that meets the silence.
        Service<Settings>().Set("probe_url=" + backend.server->Urls().probe);
    };

    LaunchAfter(3);
    // Ticks the engine directly for 120 frames. If a frame waited for the pending login, the loop
    // would hang here.
    for (int frame = 0; frame < 120; ++frame) game->GetEngine().Tick(frameSeconds);  // the driver would wait
    EXPECT_TRUE(game->CanTap("PlayButtonInMainScreen"));
    EXPECT_FALSE(Online().ConnectionSuccess);
    // Silence is not a refusal: the login is still pending, with neither success nor error.
    EXPECT_EQ(log.Count(">> Connection Error"), 0);
    // Quitting comes before the close, because closing the socket would reset the waiting
    // connection and end the silence under test.
    Quit();
    close(silent);
}

TEST_F(Session, AReloadAtAnyStepOfTheFirstLoginLeavesAWholeAccount) {
    // Reloads after 0 to 8 frames, so that the scene change falls between different requests of
    // the login. A device of its own makes each round a first login.
    for (int frames = 0; frames < 9; ++frames) {
        UseDevice(std::to_string(frames));
        LaunchAfter(3).Wait(frames * frameSeconds);
        game->GetEngine().LoadScene("Loader");
        AwaitReload();
        EXPECT_NE(StoredUser().DisplayName, "") << frames;
        EXPECT_THAT(StoredUser().Metadata, HasSubstr("points")) << frames;
    }
}

TEST_F(Session, TheRegionFollowsTheGeoIpAnswer) {
    LaunchOnline(3).Wait(1);
    const auto file = backend.folder.Path() / "content/geoip/region.json";
    std::filesystem::create_directories(file.parent_path());
    // The order matters. The last three answers lack the region, are not JSON or are not an
    // object, and must leave the "DE" of the fourth case in place. The region code may be a
    // number, as 35 becomes "TR35", and it is dropped outside Turkey: "CA" is not appended to
    // "OTHERS".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"country_code":"TR","region_code":""})", "TR"},
        {R"({"country_code":"TR","region_code":35})", "TR35"},
        {R"({"country_code":"US","region_code":"CA"})", "OTHERS"},
        {R"({"country_code":"DE","region_code":null})", "DE"},
        {R"({"country_code":"TR"})", "DE"},
        {"<html>", "DE"},
        {"[1]", "DE"}};
    for (const auto& [answer, location] : cases) {
        WriteFileAtomically(file, answer);
        backend.clock.Advance(30 * 24 * 3600);  // a region that the account holds changes once a month
        Online().RefreshUserLocation();
        game->Wait(0.2);
        EXPECT_EQ(Online().OwnUser().Location, location) << answer;
    }

    // An address under which nothing is found is a failed request, not an unusable answer, and is
    // recorded as such instead of keeping the old region.
    Service<Settings>().Set("region_url=" + backend.server->Urls().pictures + "missing");
    backend.clock.Advance(30 * 24 * 3600);
    Online().RefreshUserLocation();
    game->Wait(0.2);
    EXPECT_EQ(Online().OwnUser().Location, "OTHERS_FAIL");
    std::filesystem::remove(file);
    // The failure mark gives way at the next start, although the clock is not advanced by another
    // month.
    LaunchOnline(3).Wait(1);
    EXPECT_EQ(Online().OwnUser().Location, "TR34");
}

TEST_F(Session, MetadataWithoutPointsKeepsItsAvatar) {
    // A separate client prepares the account before the game exists, with metadata that has
    // neither points nor season. The stored device id then leads the game to this account.
    const auto client = backend.players.backend.NewClient(backend.players.address);
    const auto session = client->AuthenticateDeviceAsync("an-old-device", true).Get();
    client->RpcAsync(session, "UpdateMetaData2", R"({"avatar_index":5})").Get();
    options.prepare = [] { Prefs().SetString("nakama.deviceId", "an-old-device"); };
    LaunchOnline(3);
    EXPECT_EQ(StoredMetadata(), PlayerMetadata::Fresh(5, "2025-2026"));
}

TEST_F(Session, SavingBeforeTheMetadataIsReadKeepsTheCrownPoints) {
    // The crown points given below add up to this total: 40 + 60 + 0 + 7 = 107.
    UseAnAccountOfAYear(40 + 60 + 7);
    LaunchOnline(3).Wait(1);
    GiveCrownPoints({40, 60, 0, 7});
    options.prepare = [] { Service<Network>().SetOnline(false); };
    // Starting offline leaves time to clear the handlers before the first login can call them.
    LaunchAfter(3);
    Online().OnConnectionSuccess.Clear();  // nothing follows the login, so nothing reads the metadata
    game->SetNetwork(true);
    game->WaitUntil("the account", [] { return Online().Account.has_value(); });
    // The game now holds empty points that were never read from the server. Writing them would
    // wipe the stored ones, so the full update has to report an error, while the avatar update may
    // change only the avatar.
    TournamentSeasonController::instance->playerMetadata = PlayerMetadata::Fresh(0);
    EXPECT_EQ(Finish(Online().UpdateUserMetadata()), Error);
    EXPECT_EQ(Finish(Online().UpdateAvatarIndexAsync(9)), UserInfoUpdated);
    EXPECT_EQ(StoredMetadata(), (PlayerMetadata{9, "2025-2026", {40, 60, 0, 7}}));
}

TEST_F(Session, EverythingCopesWithoutAnAccountAfterAFailedFetch) {
    LaunchOnline(3).Wait(1);
    SwitchNetwork(false);
    // The failed fetch drops the account held until then, which is the state that the calls below
    // have to cope with.
    EXPECT_EQ(Finish(Online().UpdateAccountAsync()), Error);
    ASSERT_FALSE(Online().Account);
    EXPECT_EQ(Online().ProfilePictureIndex(), 0);
    Online().CheckPlayerMetadata();
    Online().CheckAccountReligionAndAvater();
    game->Wait(0.2);

    SwitchNetwork(true);
    game->Tap("ProfileButton");
    TapWhenThere("ProfileEditButton");
    game->Type("Deniz");
    TapWhenThere("ProfileUpdateButton");
    game->Wait(1);
    // Saving the profile also brings the account back, since OwnUser has one to return again.
    EXPECT_EQ(Online().OwnUser().DisplayName, "Deniz");
}

TEST(ContentHost, IsTheBackendsUnlessNamedAndServesEveryAddressLeftEmptyButTheProbe) {
    // An address left open is built from the content scheme, host and port, and each of these
    // falls back to the backend's own. With only content_port=8080 the pictures move to
    // games.example:8080, while the probe stays at 7350. The time host follows the content host,
    // and the time port the content port, but a time host that is named gets the standard NTP port
    // 123.
    const struct {
        std::vector<std::string> settings;
        std::string probe, region, pictures, timeHost;
        int timePort;
    } cases[] = {
        {{},
         "https://games.example:7350/healthcheck",
         "https://games.example:7350/content/geoip/region.json",
         "https://games.example:7350/content/imagesquillon/",
         "games.example",
         7350},
        {{"content_scheme=http", "content_host=files.example", "content_port=7360"},
         "https://games.example:7350/healthcheck",
         "http://files.example:7360/content/geoip/region.json",
         "http://files.example:7360/content/imagesquillon/",
         "files.example",
         7360},
        {{"content_host=files.example", "time_host=time.example", "region_url=https://geo.example/r"},
         "https://games.example:7350/healthcheck",
         "https://geo.example/r",
         "https://files.example:7350/content/imagesquillon/",
         "time.example",
         123},
        {{"content_port=8080", "time_port=9123"},
         "https://games.example:7350/healthcheck",
         "https://games.example:8080/content/geoip/region.json",
         "https://games.example:8080/content/imagesquillon/",
         "games.example",
         9123},
        {{"backend_scheme=http", "backend_port=7450", "content_host=files.example"},
         "http://games.example:7450/healthcheck",
         "http://files.example:7450/content/geoip/region.json",
         "http://files.example:7450/content/imagesquillon/",
         "files.example",
         7450},
    };
    const VirtualClock clock(DateTime::From(2026, 3, 5, 12));
    for (const auto& example : cases) {
        Settings settings;
        settings.Set("backend_host=games.example");
        for (const std::string& setting : example.settings) settings.Set(setting);
        // Naming a backend host means that none is started here, hence the null result. The call
        // still fills in the addresses checked below.
        EXPECT_EQ(HostBackend(settings, "/nonexistent", clock), nullptr);
        EXPECT_EQ(
            std::tuple(settings.Get("probe_url"), settings.Get("region_url"),
                       settings.Get("section_pictures_url"), settings.Get("time_host"),
                       settings.GetInt("time_port")),
            std::tuple(example.probe, example.region, example.pictures, example.timeHost, example.timePort))
            << Join(example.settings, " ");
        EXPECT_THAT(settings.Get("remote_settings_url"),
                    StartsWith(settings.Get("section_pictures_url").substr(0, 20)));
    }
}

TEST_F(Session, AProbedServerThatKnowsNoHeadIsAskedWithGet) {
    // Declared before the server whose handler changes them, so they outlive it. They are atomic
    // because the handler may run beside the test.
    std::atomic<int> heads = 0, gets = 0;
    const FakeServer healthCheck([&](Tcp& connection) {
        const bool head = connection.Read().starts_with("HEAD ");
        ++(head ? heads : gets);
        connection.Write(
            head ? "HTTP/1.1 501 Not Implemented\r\nContent-Length: 43\r\nConnection: close\r\n\r\n"
                 : "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    });
    options.settings.Set(fmt::format("probe_url=http://127.0.0.1:{}/healthcheck", healthCheck.port));
    LaunchOnline(3).Wait(11);
    // One refused HEAD is enough: the probe remembers the refusal and uses GET for the rest of the
    // eleven seconds.
    EXPECT_EQ(heads, 1);
    EXPECT_GE(gets, 3);
    EXPECT_EQ(log.Count("hata aliyoruz"), 0);
    Quit();
}

TEST(PlayerMetadata, HasItsStoredFormAndItsSeasonTurnsInDecember) {
    EXPECT_EQ((PlayerMetadata{-1, "2025-2026", {1, 2, 3, 4}}).ToJson(),
              R"({"avatar_index":-1,"season":"2025-2026","points":[1,2,3,4]})");
    EXPECT_EQ(SeasonText(DateTime::From(2025, 12, 3)), "2025-2026");
    EXPECT_EQ(SeasonText(DateTime::From(2026, 11, 30)), "2025-2026");
    // A season is named after the year in which its December falls, so 30 November 2026 still
    // belongs to 2025-2026 and the next day opens 2026-2027.
    EXPECT_EQ(SeasonText(DateTime::From(2026, 12, 1)), "2026-2027");
}

}  // namespace
}  // namespace dizava
