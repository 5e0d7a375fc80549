#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <vector>

#include "platform/desktop/net/network.hpp"
#include "platform/desktop/net/transport.hpp"
#include "support/basics/tcp.hpp"

/// Peers that speak below the client's level, so that they can say what it never would.
namespace dizava {

HttpResult RawRequest(Network& network, int port, const std::string& method, const std::string& target,
                      const std::string& authorization = "", const std::string& body = "");

/// Sends a request and closes the connection without reading the answer, as a client that hangs up part way
/// does: once `meanwhile` has run.
void RequestAndHangUp(int port, const std::string& method, const std::string& target,
                      const std::string& authorization, const std::string& body,
                      const std::function<void()>& meanwhile);

/// Sends an HTTP request on a connection of its own, and gives the answer. With `hangUpLeaving`, leaves so
/// many of its last bytes unsent, hangs up at once and gives nothing.
HttpResult RequestOnTcp(int port, const std::string& method, const std::string& target,
                        const std::string& authorization, const std::string& body,
                        std::optional<size_t> hangUpLeaving = std::nullopt);

/// Opens a socket on a connection of its own, sends these messages at once but for so many of their last
/// bytes, and hangs up.
void SendAndHangUp(int port, const std::string& token, const std::vector<std::string>& messages,
                   size_t leaving);

/// A socket that completes its handshake, joins a team's chat and then reads nothing until it drains. It is
/// narrow, so that what it leaves unread waits in the server.
class SilentSocket {
public:
    SilentSocket(int port, const std::string& token, const std::string& teamId);

    struct Drained {
        int messages = 0;
        bool closed = false;
    };
    /// Reads at last, until the server has closed it or `most` chat messages have come.
    Drained Drain(int most);

private:
    Tcp tcp_;
};

class RawSocket {
public:
    RawSocket(Network& network, int port, const std::string& target);
    ~RawSocket();

    void Send(const std::string& text) { link_->Send(text); }
    /// Waits for a frame; nothing once the socket is closed.
    std::optional<std::string> Next();
    /// Waits for a frame for which `wanted` holds, passing over a few others; nothing once the socket is
    /// closed.
    std::optional<nlohmann::json> NextWhere(const std::function<bool(const nlohmann::json&)>& wanted);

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

}  // namespace dizava
