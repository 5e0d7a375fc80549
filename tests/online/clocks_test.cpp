/*
 * Checks the two dates the game gets from outside, the NTP date and the Nakama date, against a
 * backend whose clock the tests move by hand. The first test puts a scripted Udp service in place
 * and calls OnInternetAvailable itself, then compares the number of queries and the date they led
 * to. The second watches the lag between backend and game across an hour, a failed fetch and a
 * change of month.
 */
#include "online/online_scenario.hpp"
#include "online/timer_controller.hpp"

namespace dizava {
namespace {

using Time = OnlineScenario;

/// Answers with the given transmit timestamps, and then not at all.
struct ScriptedTimeServer final : Udp {
    std::optional<std::string> Resolve(const std::string&, double) override {
        if (unknown) throw std::runtime_error("no such host");
        return "127.0.0.1";
    }
    std::string Exchange(const std::string&, int, std::string_view request, double) override {
        EXPECT_EQ(request, "\x1B" + std::string(47, '\0'));
        // The count goes up before the check, so an exchange that times out is counted too.
        if (++queries > stamps.size()) throw std::runtime_error("timed out");
        return std::string(40, '\0') + stamps[queries - 1];
    }

    std::vector<std::string> stamps;
    size_t queries = 0;
    bool unknown = false;
};

TEST_F(Time, TheNetworkDateNeedsTwoGoodAnswers) {
    LaunchOnline(3);
    EXPECT_NEAR(Clocks().GetDateTimeByNTP() - backend.clock.UtcNow(), 0, 0.01);

    // The explicit length of 8 keeps the zero bytes, at which a plain C string would end.
    const std::string good("\x83\xAA\x7E\x80\x80\0\0\0", 8), zero(8, '\0');
    // One good stamp and then a timeout makes two queries but leaves the date unknown, while a
    // zero stamp ends the attempt after one, although a good one waits behind it.
    const struct {
        std::vector<std::string> stamps;
        size_t queries;
        DateTime date;
    } cases[] = {{{good, good}, 2, DateTime::FromUnixMilliseconds(500)},
                 {{good}, 2, {}},
                 {{zero, good}, 1, {}},
                 {{""}, 1, {}}};
    for (const auto& expected : cases) {
        ScriptedTimeServer server;
        server.stamps = expected.stamps;
        const Provided<Udp> provided(server);
        Clocks().OnInternetAvailable();
        EXPECT_EQ(server.queries, expected.queries);
        EXPECT_EQ(Clocks().NTPDate, expected.date);
    }

    ScriptedTimeServer server;
    server.unknown = true;
    const Provided<Udp> provided(server);
    EXPECT_EQ(TimerController::GetOnlineTime("nowhere"), -1);
    EXPECT_EQ(log.Count("Could not get NTP time from nowhere =/"), 1);
}

TEST_F(Time, TheServerClockRunsOnRealTimeAndSurvivesAFailedFetch) {
    LaunchOnline(3).Wait(1);
    const auto lag = [&] { return backend.clock.UtcNow() - Clocks().GetDateTimeByNakama(); };
    backend.clock.Advance(3600);
    EXPECT_NEAR(lag(), 0, 1);

    SwitchNetwork(false);
    Clocks().GetAndSetNakamaTime();
    game->Wait(0.1);
    EXPECT_EQ(log.TakeUnhandled().size(), 1u);
    EXPECT_NEAR(lag(), 0, 1);

    SwitchNetwork(true);
    backend.clock.SetUtcNow(DateTime::From(2026, 4, 1));
    Clocks().GetAndSetNakamaTimeForChangingMonth();
    game->Frame();
    EXPECT_EQ(Clocks().NakamaDate, DateTime::From(2026, 4, 1));
    // Whole seconds are rounded, not cut: 2.4 gives 2, and 2.4 + 0.2 = 2.6 gives 3.
    backend.clock.Advance(2.4);
    EXPECT_EQ(Clocks().GetUnixTimeByNakama(), Clocks().NakamaUnixTime + 2);
    backend.clock.Advance(0.2);
    EXPECT_EQ(Clocks().GetUnixTimeByNakama(), Clocks().NakamaUnixTime + 3);
}

}  // namespace
}  // namespace dizava
