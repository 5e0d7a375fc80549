/*
 * Gives the time by three clocks: the device's, read afresh on each call, and those of an NTP
 * server and the backend, which are fetched and then carried forward. A fetch stores a date along
 * with the RealTime reading it belongs to, and a getter adds the seconds passed since that
 * reading. The NTP path blocks, while the backend's time arrives in coroutines, which go on to
 * leaderboard work once a reply has been accepted.
 */
#include "online/timer_controller.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/json_fields.hpp"
#include "competition/leaderboard_data_controller.hpp"
#include "competition/leaderboard_ui_controller.hpp"
#include "online/nakama_session_manager.hpp"
#include "platform/clock.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"
#include "platform/udp.hpp"

namespace dizava {
namespace {

constexpr int ntpWaitMilliseconds = 2000;
constexpr size_t ntpPacketSize = 48;
/// No leap warning, version 3, client mode.
constexpr char ntpClientHeader = 0x1B;
constexpr size_t transmitTimeOffset = 40;

float Now() {
    return static_cast<float>(RealTime());
}

// Bytes 40 to 43 hold whole seconds and 44 to 47 a fraction in units of 2^-32 s, both big-endian:
// seconds 10 with fraction 0x80000000 give 10,500. A short packet is padded with zeros, so one
// without these bytes gives 0, which GetOnlineDateTime takes as no time.
double TransmitMilliseconds(std::string packet) {
    packet.resize(ntpPacketSize);
    const auto wordAt = [&](size_t offset) {
        uint32_t word = 0;
        // The cast keeps a byte of 0x80 or more from being sign-extended over the bytes already
        // read.
        for (const char byte : packet.substr(offset, 4)) word = word << 8 | static_cast<uint8_t>(byte);
        return static_cast<double>(word);
    };
    return wordAt(transmitTimeOffset) * 1000 + wordAt(transmitTimeOffset + 4) * 1000 / 0x1p32;
}

std::optional<std::string> Resolve(const std::string& host, int milliseconds) {
    return Service<Udp>().Resolve(host, milliseconds / 1000.0);
}

}  // namespace

DateTime TimerController::GetDateTimeByDevice() const {
    return Service<Clock>().UtcNow();
}

DateTime TimerController::GetDateTimeByNakama() const {
    return NakamaDate.AddSeconds(Now() - StartupTimeForNakama);
}

int TimerController::GetUnixTimeByNakama() const {
    // Rounds to the nearest second: 2.6 s after a fetched 1000 gives 1003.
    return static_cast<int>(NakamaUnixTime + std::llrint(Now() - StartupTimeForNakama));
}

DateTime TimerController::GetDateTimeByNTP() const {
    return NTPDate.AddSeconds(Now() - StartupTimeForNTP);
}

void TimerController::SetDeviceDate() {
    DeviceDate = GetDateTimeByDevice();
    Prefs().SetInt("MonthForApplicationPause", DeviceDate.Month());
}

void TimerController::SetNTPDate() {
    NTPDate = GetOnlineDateTime().IsKnown() ? GetOnlineDateTime() : DateTime();
}

DateTime TimerController::GetOnlineDateTime() {
    const double milliseconds = GetOnlineTime(Service<Settings>().Get("time_host"));
    StartupTimeForNTP = Now();
    if (milliseconds <= 0) return {};
    // 1900 lies before the Unix epoch, so its count is negative: 2,208,988,801,000 ms since 1900
    // come out as 1,000 ms since 1970.
    return DateTime::FromUnixMilliseconds(DateTime::From(1900, 1, 1).UnixMilliseconds() +
                                          static_cast<int64_t>(milliseconds));
}

bool TimerController::ResolveTest(const std::string& hostNameOrAddress, int millisecond_time_out) {
    try {
        return Resolve(hostNameOrAddress, millisecond_time_out).has_value();
    } catch (const std::runtime_error&) {
        return true;  // "no such host" is an answer too
    }
}

double TimerController::GetOnlineTime(const std::string& server) {
    if (!ResolveTest(server, ntpWaitMilliseconds)) return -1;
    std::string request(ntpPacketSize, '\0');
    request[0] = ntpClientHeader;
    try {
        const auto address = Resolve(server, ntpWaitMilliseconds);
        // Goes to the catch below, which also takes the "no such host" error that ResolveTest let
        // through as an answer.
        if (!address) throw std::runtime_error("the name lookup timed out");
        return TransmitMilliseconds(Service<Udp>().Exchange(*address, Service<Settings>().GetInt("time_port"),
                                                            request, ntpWaitMilliseconds / 1000.0));
    } catch (const std::exception& error) {
        LogInfo("Could not get NTP time from {} =/\n{}", server, error.what());
        return -1;
    }
}

// Both fetches belong to the session manager, so that they end with the scene whose controllers they call.
void TimerController::GetAndSetNakamaTime() {
    Online().Run(FetchAfterLogin());
}

void TimerController::GetAndSetNakamaTimeForChangingMonth() {
    Online().Run(FetchForNewMonth());
}

Sequence TimerController::FetchAfterLogin() {
    // Taken before the call, so the round trip counts as time passed: a reply after 2 s puts the
    // clock 2 s past the server's stamp at once. FetchForNewMonth counts from the reply's arrival
    // instead.
    const float askedAt = Now();
    const std::string reply = co_await Online().Rpc("GetServerTime");
    if (!TakeServerTime(reply, askedAt)) co_return;
    LeaderboardDataController::instance->PostScoresForGetFirstRanks();
    LeaderboardDataController::instance->SubmitScoreAfterConnectAsync();
    Online().CheckPlayerMetadata();
}

Sequence TimerController::FetchForNewMonth() {
    const std::string reply = co_await Online().Rpc("GetServerTime");
    if (!TakeServerTime(reply, Now())) co_return;
    LeaderboardUIController::instance->OpenLeaderboardPanel();
}

bool TimerController::TakeServerTime(const std::string& reply, float realTime) {
    try {
        const int64_t seconds = IntegerAt(ParseJson(reply), "current_time", -1);
        // A missing field reads as -1 and fails here with the out-of-range values, before anything
        // is stored, so a bad reply leaves the earlier time in force.
        if (seconds < 0 || seconds >= DateTime::From(10'000, 1, 1).UnixSeconds())
            throw MalformedJson("the server's reply has no usable \"current_time\"");
        NakamaDate = DateTime::FromUnixSeconds(seconds);
        NakamaUnixTime = seconds;
        StartupTimeForNakama = realTime;
        return true;
    } catch (const MalformedJson& error) {
        LogInfo("{}", error.what());
        return false;
    }
}

}  // namespace dizava
