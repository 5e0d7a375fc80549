/*
 * Hands actions from any thread to Update through a queue guarded by a mutex: AddAction fills it
 * and wakes the loop, and TakeNext empties it one action at a time.
 */
#include "services/thread_dispatcher.hpp"

#include <deque>
#include <mutex>

#include "base/wake.hpp"

namespace dizava {
namespace {

std::mutex queueMutex;
std::deque<std::function<void()>> s_invokeQueue;

// The lock ends before the action runs, so an action may itself call AddAction. Null means an
// empty queue, since AddAction turns empty functions away.
std::function<void()> TakeNext() {
    const std::lock_guard lock(queueMutex);
    if (s_invokeQueue.empty()) return nullptr;
    std::function<void()> action = std::move(s_invokeQueue.front());
    s_invokeQueue.pop_front();
    return action;
}

const ResetAfterRun reset([] {
    while (TakeNext()) continue;
});

}  // namespace

void ThreadDispatcher::Init() {
    SceneRoot().AddChild("ThreadDispatcher").Add<ThreadDispatcher>();
}

void ThreadDispatcher::AddAction(std::function<void()> action) {
    if (!action) return;
    {
        const std::lock_guard lock(queueMutex);
        s_invokeQueue.push_back(std::move(action));
    }
    WakeMainLoop();
}

void ThreadDispatcher::Update() {
    // An action has left the queue before it runs, so one that throws is not repeated.
    while (const auto action = TakeNext()) {
        // What the action changed may need frames of its own.
        Engine::Current().RequestFrame(Due::Now());
        action();
    }
}

}  // namespace dizava
