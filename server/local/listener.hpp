#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

/// How many connections a listener holds. To let in one more, it sheds the one that has waited longest for
/// a request, of the same address when that address has its share, and refuses it when none waits.
struct ConnectionLimits {
    /// 0 is as many as the process's descriptors allow, less those that the rest of the server needs.
    size_t most = 0;
    size_t mostPerAddress = 256;
};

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
