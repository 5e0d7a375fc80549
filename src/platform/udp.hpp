#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dizava {

/// Datagrams over IPv4. Both calls block, for at most `timeout` real seconds.
class Udp {
public:
    virtual ~Udp() = default;

    /// The first address of `host` in dotted form; nothing when no answer comes in time. Throws
    /// std::runtime_error when the answer is that it has none.
    virtual std::optional<std::string> Resolve(const std::string& host, double timeout) = 0;
    /// Sends one datagram to a dotted address and gives the one that comes back, or throws
    /// std::runtime_error.
    virtual std::string Exchange(const std::string& address, int port, std::string_view request,
                                 double timeout) = 0;
};

}  // namespace dizava
