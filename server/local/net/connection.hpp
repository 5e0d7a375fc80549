#pragma once

#include <boost/asio/ip/tcp.hpp>

#include "local/net/seats.hpp"

namespace dizava::server {

/// Sheds a connection through its socket, whose number may belong to another connection once it has closed.
class Connection final : public Occupant {
public:
    explicit Connection(boost::asio::ip::tcp::socket& socket) : socket_(&socket) {}

    /// Where the connection's stream has moved to.
    void Follow(boost::asio::ip::tcp::socket& socket) { socket_ = &socket; }
    void Shed(bool owed) override;

private:
    boost::asio::ip::tcp::socket* socket_;
};

}  // namespace dizava::server
