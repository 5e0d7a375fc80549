#pragma once

#include <cstdint>

namespace dizava {

/// Held by work on another thread whose result the main thread expects soon, such as a request, until after
/// that result is handed over. A virtual clock stands still meanwhile, so a run does not depend on the
/// machine's speed.
class InFlight {
public:
    InFlight();
    ~InFlight();
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

    /// Blocks until nothing is in flight. What outlasts `patienceSeconds` is never waited for again.
    static void WaitForAll(double patienceSeconds);
    /// How much work has been started in this process.
    static uint64_t StartedSoFar();

private:
    uint64_t id_;
};

}  // namespace dizava
