#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace dizava {

/// A thread that runs jobs in the order given. Its destructor waits for all of them.
class Worker {
public:
    /// `cleanUp` is the last thing that the thread does.
    explicit Worker(void (*cleanUp)() = nullptr) : cleanUp_(cleanUp) {}

    void Post(std::function<void()> job);

private:
    std::function<void()> Next(const std::stop_token& stop);

    void (*cleanUp_)();
    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> jobs_;
    std::jthread thread_;
};

}  // namespace dizava
