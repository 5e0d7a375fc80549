#pragma once

#include "base/date_time.hpp"
#include "progress/singletons.hpp"

namespace dizava {

/// The three clocks: the device's, the network's and the backend's. All are in UTC. A date that has not been
/// fetched is not IsKnown().
class TimerController final : public PersistentSingleton<TimerController> {
public:
    /// As they were fetched; the getters below add the time since.
    DateTime DeviceDate, NakamaDate, NTPDate;
    int64_t NakamaUnixTime = 0;

    DateTime GetDateTimeByDevice() const;
    DateTime GetDateTimeByNakama() const;
    int GetUnixTimeByNakama() const;
    DateTime GetDateTimeByNTP() const;

    void OnInternetAvailable() { SetNTPDate(); }
    /// Fetches the server's time, then starts the score posts and the metadata check.
    void GetAndSetNakamaTime();
    /// Fetches it again, then reopens the leaderboard.
    void GetAndSetNakamaTimeForChangingMonth();

    void SetDeviceDate();
    /// These three block while they wait for the time server.
    void SetNTPDate();
    DateTime GetOnlineDateTime();
    /// Milliseconds since 1900, or -1.
    static double GetOnlineTime(const std::string& server);
    /// Whether a lookup of the name ends in time, with or without an address.
    static bool ResolveTest(const std::string& hostNameOrAddress, int millisecond_time_out);

    void Start() override { SetDeviceDate(); }

private:
    Sequence FetchAfterLogin();
    Sequence FetchForNewMonth();
    /// False when the reply is unreadable.
    bool TakeServerTime(const std::string& reply, float realTime);

    float StartupTimeForNakama = 0, StartupTimeForNTP = 0;
};

inline TimerController& Clocks() {
    return *TimerController::instance;
}

}  // namespace dizava
