/*
 * Keeps the ids of work under way in one set for the process, guarded by one mutex; each
 * destructor wakes the waiters to look again.
 */
#include "base/in_flight.hpp"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

namespace dizava {
namespace {

std::mutex flightMutex;
std::condition_variable landed;
std::set<uint64_t> flying;
uint64_t lastId = 0;

}  // namespace

InFlight::InFlight() {
    const std::lock_guard lock(flightMutex);
    id_ = ++lastId;
    flying.insert(id_);
}

InFlight::~InFlight() {
    const std::lock_guard lock(flightMutex);
    flying.erase(id_);
    landed.notify_all();
}

uint64_t InFlight::StartedSoFar() {
    const std::lock_guard lock(flightMutex);
    return lastId;
}

void InFlight::WaitForAll(double patienceSeconds) {
    std::unique_lock lock(flightMutex);
    landed.wait_for(lock, std::chrono::duration<double>(patienceSeconds), [] { return flying.empty(); });
    // Forgets what outlasted the wait. Its destructor later erases an id that is gone, which does
    // nothing.
    flying.clear();
}

}  // namespace dizava
