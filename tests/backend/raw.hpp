#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "platform/desktop/net/network.hpp"
#include "platform/desktop/net/transport.hpp"

/// Peers that speak below the client's level, so that they can say what it never would.
namespace dizava {

HttpResult RawRequest(Network& network, int port, const std::string& method, const std::string& target,
                      const std::string& authorization = "", const std::string& body = "");

class RawSocket {
public:
    RawSocket(Network& network, int port, const std::string& target);
    ~RawSocket();

    void Send(const std::string& text) { link_->Send(text); }
    /// Waits for a frame; nothing once the socket is closed.
    std::optional<std::string> Next();

    /// 101, or the status of the refusal.
    int status = 0;

private:
    void Change(const std::function<void()>& change);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> frames_;
    bool closed_ = false;
    std::unique_ptr<WebSocket> link_;
};

/// A blocking TCP connection on loopback.
class Tcp {
public:
    /// From `from`, one of the many addresses of loopback.
    static int ConnectTo(int port, const char* from = "127.0.0.1");

    explicit Tcp(int descriptor) : descriptor(descriptor) {}
    ~Tcp();
    Tcp(const Tcp&) = delete;

    void Write(std::string_view bytes);
    /// Empty at the end.
    std::string Read();
    /// Sends no more, and gives all that comes until the other side closes.
    std::string Finish();

    const int descriptor;
};

/// Runs `serve` on a thread for each connection to a free loopback port. Its clients must go before it does.
class FakeServer {
public:
    explicit FakeServer(std::function<void(Tcp&)> serve);
    ~FakeServer();

    int port = 0;

private:
    Tcp listening_;
    std::thread thread_;
};

}  // namespace dizava
