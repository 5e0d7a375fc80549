/*
 * Sets up the server, clock and players that backend tests run against. OutsideServer and
 * ThroughProxy read the choice of server from the environment; TestBackend starts its local server
 * in either case and points its players at that one or at the outside one. The server and the
 * players share one VirtualClock, which CollectRewards moves forward to get through tournament
 * rounds without waiting.
 */
#include "support/backend/test_backend.hpp"

#include <fmt/core.h>

#include <random>
#include <stdexcept>

#include "platform/desktop/net/url.hpp"

namespace dizava {
namespace {

// Keeps the low 24 bits, so that the tag is a space and six hex digits: 0x1a2b gives " 001a2b".
std::string NewRunTag() {
    std::random_device random;
    return fmt::format(" {:06x}", random() & 0xffffff);
}

DateTime Now() {
    using namespace std::chrono;
    return DateTime::FromUnixSeconds(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

std::optional<nakama::ServerAddress> OutsideServer() {
    const char* address = std::getenv("DIZAVA_TEST_BACKEND");
    // A variable set to the empty text counts as unset. Once an address is given, a bad one or a
    // missing key throws, so that a mistake in the setup does not pass for a skipped test.
    if (!address || !*address) return std::nullopt;
    const char* key = std::getenv("DIZAVA_TEST_SERVER_KEY");
    const std::optional<Url> url = Url::Parse(address);
    if (!url || !key || !*key)
        throw std::invalid_argument(
            "DIZAVA_TEST_BACKEND must be an http or https address, and "
            "DIZAVA_TEST_SERVER_KEY the key of that server");
    return nakama::ServerAddress{url->secure ? "https" : "http", url->host, url->port, key};
}

bool ThroughProxy() {
    const char* through = std::getenv("DIZAVA_TEST_THROUGH_PROXY");
    return through && *through;
}

TestPlayers::TestPlayers(nakama::ServerAddress address, const Clock& clock, bool outside)
    : backend(network, clock), address(std::move(address)), runTag(outside ? NewRunTag() : "") {}

// The members are built in the order of their declaration, and each needs earlier ones: the
// options take the folder's path, the server the options and the clock, the players the server's
// address.
TestBackend::TestBackend(std::optional<nakama::ServerAddress> outside,
                         const std::filesystem::path& functionsFolder)
    : clock(outside ? Now() : DateTime::From(2026, 3, 5, 12)),
      options{.dataFolder = folder.Path(),
              .testProfiles = server::TestProfiles::Loopback,
              .functionsFolder = functionsFolder},
      server(std::in_place, options, clock),
      players(outside.value_or(server->Address()), clock, outside.has_value()) {}

void TestBackend::CollectRewards(nakama::Client& client, const nakama::SessionPtr& session, int crownPoints) {
    using nlohmann::json;
    const auto call = [&](const std::string& function, const json& payload) {
        return json::parse(client.RpcAsync(session, function, payload.is_null() ? "" : payload.dump()).Get());
    };
    const json rewards = call("get_tournament_rewards2", nullptr);
    for (int collected = 0; collected < crownPoints;) {
        const json round = call("run_tournament_join_logic", {{"tournamentScore", 0}});
        // An hour past the end of play, so that the rank is read and the reward collected after
        // the round has closed.
        clock.SetUtcNow(DateTime::FromUnixSeconds(round.at("end_active").get<int64_t>() + 3600));
        const json place = call("get_tournament_status", nullptr).at("rank");
        call("reward_tournament_player", nullptr);
        // A rank without an entry in the table counts as 0 crowns; rank 2 is looked up as
        // "rank_2".
        collected += rewards.value("rank_" + place.dump(), json{{"crown", 0}}).at("crown").get<int>();
        // The next round begins three hours after the results end.
        clock.SetUtcNow(DateTime::FromUnixSeconds(round.at("end_time").get<int64_t>() + 4 * 3600));
    }
}

}  // namespace dizava
