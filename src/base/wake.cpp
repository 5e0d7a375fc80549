/*
 * Keeps one callback under a mutex that is held during the call too, so the callback must not use
 * either function.
 */
#include "base/wake.hpp"

#include <mutex>

namespace dizava {
namespace {

std::mutex wakerMutex;
std::function<void()> mainLoopWaker;

}  // namespace

void WakeMainLoop() {
    const std::lock_guard lock(wakerMutex);
    if (mainLoopWaker) mainLoopWaker();
}

void SetMainLoopWaker(std::function<void()> waker) {
    const std::lock_guard lock(wakerMutex);
    mainLoopWaker = std::move(waker);
}

}  // namespace dizava
