#include "services/thread_dispatcher.hpp"

#include <deque>
#include <mutex>

namespace dizava {
namespace {

std::mutex queueMutex;
std::deque<std::function<void()>> queue;

std::function<void()> TakeNext() {
    const std::lock_guard lock(queueMutex);
    if (queue.empty()) return nullptr;
    std::function<void()> action = std::move(queue.front());
    queue.pop_front();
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
    queue.push_back(std::move(action));
}

void ThreadDispatcher::Update() {
    while (const auto action = TakeNext()) action();
}

}  // namespace dizava
