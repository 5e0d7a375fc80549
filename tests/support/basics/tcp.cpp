/*
 * Wraps blocking sockets on loopback for tests that need raw bytes, on either side of a
 * connection. FakeServer accepts on a thread of its own and gives each connection another thread,
 * where a Tcp owns the descriptor while the handler runs and closes it afterwards.
 */
#include "support/basics/tcp.hpp"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <vector>

namespace dizava {
namespace {

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

int Tcp::ConnectTo(int port, const char* from, bool narrow) {
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    constexpr int segment = 1000, buffer = 4096;
    // Set before connecting, since the segment size is announced in the handshake.
    if (narrow && (setsockopt(descriptor, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment) != 0 ||
                   setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer) != 0))
        throw std::runtime_error("cannot narrow a connection");
    // Port 0 lets the system choose the source port; only the address is fixed.
    sockaddr_in source = Loopback(0);
    inet_pton(AF_INET, from, &source.sin_addr);
    const sockaddr_in address = Loopback(port);
    if (descriptor < 0 || bind(descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect");
    return descriptor;
}

Tcp::~Tcp() {
    close(descriptor);
}

void Tcp::Write(std::string_view bytes) {
    // Writing to a closed connection then gives an error in place of a SIGPIPE that would end the
    // test program.
    send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Tcp::Read() {
    std::string bytes(16 << 10, '\0');
    // A failed recv gives -1, which becomes 0, so an error reads as the end of the stream.
    bytes.resize(std::max<ssize_t>(0, recv(descriptor, bytes.data(), bytes.size(), 0)));
    return bytes;
}

std::string Tcp::Finish() {
    // Closes the sending half alone; the other side sees the end and can still answer.
    shutdown(descriptor, SHUT_WR);
    std::string all;
    for (std::string piece; !(piece = Read()).empty();) all += piece;
    return all;
}

FakeServer::FakeServer(std::function<void(Tcp&)> serve) : listening_(socket(AF_INET, SOCK_STREAM, 0)) {
    std::signal(SIGPIPE, SIG_IGN);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (listening_.descriptor < 0 || bind(listening_.descriptor, generic, size) != 0 ||
        listen(listening_.descriptor, 16) != 0)
        throw std::runtime_error("cannot listen");
    // The socket was bound to port 0, so the port that the system chose has to be asked for.
    getsockname(listening_.descriptor, generic, &size);
    port = ntohs(address.sin_port);
    thread_ = std::thread([this, serve] {
        // The jthreads are joined when this list goes, before the copy of `serve` that they refer
        // to.
        std::vector<std::jthread> connections;
        for (int accepted; (accepted = accept(listening_.descriptor, nullptr, nullptr)) >= 0;) {
            connections.emplace_back([accepted, &serve] {
                Tcp connection(accepted);
                serve(connection);
            });
        }
    });
}

FakeServer::~FakeServer() {
    // Wakes the blocked accept with an error, which ends the loop and lets the thread be joined.
    shutdown(listening_.descriptor, SHUT_RDWR);
    thread_.join();
}

}  // namespace dizava
