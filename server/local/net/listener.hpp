#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "local/net/seats.hpp"

namespace dizava::server {

struct HttpRequest {
    std::string method, target, authorization, body;
    /// It carries a proxy's headers: the connection's peer only passed it on.
    bool throughProxy = false;
};

struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    /// When given, the body is this file's, read piece by piece as it is written.
    std::filesystem::path file;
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
    /// Whether a request with this Authorization header comes from a player who has logged in.
    virtual bool HasLogin(const std::string& authorization) const = 0;
    /// Gives the refusal, or nothing when the socket is let in.
    virtual std::optional<HttpReply> OpenSocket(const HttpRequest& request, Peer& peer) = 0;
    virtual void SocketReceived(Peer& peer, const std::string& text) = 0;
    virtual void SocketClosed(Peer& peer) = 0;
    /// An empty answer is not sent.
    virtual std::string AnswerDatagram(std::string_view datagram) = 0;

protected:
    ~Service() = default;
};

/// What the connections of `address` are counted as: the address, or for IPv6 its /64, which one client
/// usually holds whole. Gives `address` back when it is none.
std::string ClientOf(const std::string& address);

/// Serves HTTP and WebSocket on one port and datagrams on another, until it is destroyed.
class Listener {
public:
    /// Binds the ports, or throws std::runtime_error.
    static std::unique_ptr<Listener> Bind(const std::string& address, int port, int datagramPort,
                                          ConnectionLimits limits = {});
    virtual ~Listener() = default;

    virtual void Start(Service& service) = 0;
    virtual int Port() const = 0;
    virtual int DatagramPort() const = 0;
    virtual bool IsLoopback() const = 0;
};

}  // namespace dizava::server
