#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dizava::server {

struct HttpRequest {
    std::string method, target, authorization, body;
};

struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

/// The far end of a socket. It can be used until the service is told that it closed.
class Peer {
public:
    virtual void Send(std::string text) = 0;
    virtual void Close() = 0;

protected:
    ~Peer() = default;
};

/// What a listener serves. All calls come on the listener's one thread.
class Service {
public:
    virtual HttpReply Serve(const HttpRequest& request) = 0;
    /// Gives the refusal, or nothing when the socket is let in.
    virtual std::optional<HttpReply> OpenSocket(const HttpRequest& request, Peer& peer) = 0;
    virtual void SocketReceived(Peer& peer, const std::string& text) = 0;
    virtual void SocketClosed(Peer& peer) = 0;
    /// An empty answer is not sent.
    virtual std::string AnswerDatagram(std::string_view datagram) = 0;

protected:
    ~Service() = default;
};

/// Serves HTTP and WebSocket on one port and datagrams on another, until it is destroyed.
class Listener {
public:
    /// Binds the ports, or throws std::runtime_error.
    static std::unique_ptr<Listener> Bind(const std::string& address, int port, int datagramPort);
    virtual ~Listener() = default;

    virtual void Start(Service& service) = 0;
    virtual int Port() const = 0;
    virtual int DatagramPort() const = 0;
    virtual bool IsLoopback() const = 0;
};

}  // namespace dizava::server
