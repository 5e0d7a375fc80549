#include "services/thread_dispatcher.hpp"

#include <deque>
#include <mutex>

namespace dizava {
namespace {

std::mutex queueMutex;
std::deque<std::function<void()>> s_invokeQueue;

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
    const std::lock_guard lock(queueMutex);
    s_invokeQueue.push_back(std::move(action));
}

void ThreadDispatcher::Update() {
    while (const auto action = TakeNext()) action();
}

}  // namespace dizava
