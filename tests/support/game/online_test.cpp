/*
 * Connects the game of GameTest to a test backend and its virtual clock. The constructor writes
 * the addresses into the launch options, so each later launch uses them; UseDevice and
 * UseAnAccountOfAYear alter those options for the next launch. AwaitLogin marks the point from
 * which StoredUser and RpcAsGame can use the game's own session.
 */
#include "support/game/online_test.hpp"

#include "competition/tournament_season_controller.hpp"
#include "online/nakama_session_manager.hpp"
#include "platform/preferences.hpp"

namespace dizava {

OnlineTest::OnlineTest(std::optional<nakama::ServerAddress> outside) : backend(std::move(outside)) {
    // The players' address is that of the outside server if one is given, while the content always
    // comes from the local one.
    const nakama::ServerAddress &address = backend.players.address, content = backend.server->Address();
    backend.options.timePort = backend.server->TimePort();
    for (const std::string& setting :
         {"backend_scheme=" + address.scheme, "backend_host=" + address.host,
          "backend_port=" + std::to_string(address.port), "server_key=" + address.serverKey,
          "content_scheme=" + content.scheme, "content_host=" + content.host,
          "content_port=" + std::to_string(content.port),
          "time_port=" + std::to_string(backend.options.timePort)}) {
        options.settings.Set(setting);
    }
    // The game reads the time through this pointer. `backend` belongs to the derived class and is
    // destroyed before the base's `game`, so it is the Quit in TearDown that ends the game in
    // time.
    options.clock = &backend.clock;
}

void OnlineTest::UseDevice(const std::string& name) {
    Quit();
    options.dataFolder = folder.Path() / name;
    // Another seed keeps the next device from repeating the random choices of the last.
    ++options.seed;
}

void OnlineTest::UseAnAccountOfAYear(int crownPoints) {
    const DateTime now = backend.clock.UtcNow();
    // The running number gives each call an account of its own.
    const std::string device = "an-account-of-a-year-" + std::to_string(++agedAccounts_);
    // The account is created and rewarded with the clock set back 365 days. Collecting moves the
    // clock on; if it gets into the last seven days before the present, the wanted points do not
    // fit and the test stops.
    backend.clock.SetUtcNow(now.AddDays(-365));
    const auto client = backend.players.backend.NewClient(backend.players.address);
    backend.CollectRewards(*client, client->AuthenticateDeviceAsync(device, true).Get(), crownPoints);
    if (backend.clock.UtcNow() > now.AddDays(-7)) throw std::logic_error("a year holds no more rewards");
    backend.clock.SetUtcNow(now);
    options.prepare = [device, more = std::move(options.prepare)] {
        // The id must be in the preferences before the game logs in, so that it enters the account
        // made above and not a new one.
        Prefs().SetString("nakama.deviceId", device);
        if (more) more();
    };
}

Driver& OnlineTest::AwaitLogin() {
    game->WaitUntil("the login", [] {
        return NakamaSessionManager::instance &&
               TournamentSeasonController::instance->playerMetadataIsReady &&
               !Online().OwnUser().Location.empty();
    });
    return *game;
}

Driver& OnlineTest::LaunchOnline(int completedLevels, int coins) {
    LaunchAfter(completedLevels, coins);
    return AwaitLogin();
}

nakama::User OnlineTest::StoredUser() {
    return Online().Client().GetAccountAsync(Online().Session).Get().User;
}

nlohmann::json OnlineTest::RpcAsGame(const std::string& function, const nlohmann::json& payload) {
    // An answer that is not JSON becomes a discarded value and throws nothing, so a test can check
    // for it.
    return nlohmann::json::parse(Online().Rpc(function, payload.dump()).Get(), nullptr, false);
}

}  // namespace dizava
