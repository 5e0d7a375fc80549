/*
 * Queues jobs for one thread, which the first Post starts; Guarded logs a job's exception so that
 * the next still runs.
 */
#include "base/worker.hpp"

#include "base/log.hpp"

namespace dizava {

void Worker::Post(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    posted_.notify_one();
    if (thread_.joinable()) return;
    thread_ = std::jthread([this](const std::stop_token& stop) {
        while (const auto next = Next(stop)) Guarded(next);
        if (cleanUp_) cleanUp_();
    });
}

std::function<void()> Worker::Next(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this still returns true while jobs remain, so the queue drains before
    // the loop ends.
    if (!posted_.wait(lock, stop, [this] { return !jobs_.empty(); })) return nullptr;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

}  // namespace dizava
