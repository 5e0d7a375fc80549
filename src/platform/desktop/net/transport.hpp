#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/net/url.hpp"

namespace dizava {

inline constexpr const char* networkDown = "the network is down";

struct HttpRequest {
    std::string method;
    Url url;
    std::string authorization;
    /// JSON, or empty.
    std::string body;
    double timeoutSeconds = 30;
    size_t largestReply = 8 << 20;
    /// When set, the reply's body is written to this file as it comes, and not kept in the result.
    std::filesystem::path bodyFile;
};

struct HttpResult {
    /// Why there was no answer; empty when there was one. It never quotes the request.
    std::string failure;
    int status = 0;
    std::string body, location;
};

class WebSocket {
public:
    struct Events {
        std::function<void()> opened;
        std::function<void(const std::string& text)> received;
        /// Always comes, and comes last. `status` is that of a refused handshake, else 0.
        std::function<void(const std::string& reason, int status)> closed;
    };

    virtual ~WebSocket() = default;

    /// Only after `opened`.
    virtual void Send(std::string text) = 0;
    /// Breaks the connection after that long, unless it is called again first; 0 means never.
    virtual void SetDeadline(double seconds) = 0;
    virtual void Close() = 0;
};

/// HTTP and WebSocket connections, with or without TLS. It can be called on any thread, and always calls back
/// later, on a thread of its own.
class Transport {
public:
    static std::unique_ptr<Transport> Make(const std::string& trustedCertificate);
    virtual ~Transport() = default;

    virtual void Send(HttpRequest request, std::function<void(HttpResult)> done) = 0;
    virtual std::unique_ptr<WebSocket> Open(Url url, double timeoutSeconds, WebSocket::Events events) = 0;
    virtual void SetOnline(bool online) = 0;
};

}  // namespace dizava
