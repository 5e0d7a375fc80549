#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dizava {

/// Passes every connection to a loopback port on to another, and can lose an answer on the way, as a network
/// that breaks after the server has done what it was asked.
class Relay {
public:
    explicit Relay(int targetPort);
    ~Relay();
    Relay(const Relay&) = delete;

    int Port() const { return port_; }
    /// The next request that begins with `requestStart` reaches the server; once its answer has begun to
    /// come, both connections break.
    void LoseAnswerTo(std::string requestStart);

    std::atomic<int> lostAnswers = 0;

private:
    void Pass(int client);
    bool Takes(const std::string& request);

    const int targetPort_;
    int listening_ = -1, port_ = 0, stop_ = -1;
    std::mutex mutex_;
    std::string toLose_;
    std::vector<std::jthread> connections_;
    std::thread accepting_;
};

}  // namespace dizava
