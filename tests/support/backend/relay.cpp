/*
 * Passes loopback connections on to another port and can break one as its answer starts to come
 * back. The constructor starts a thread that accepts clients, and each client gets its own thread
 * in Pass(). LoseAnswerTo() arms a single loss under the mutex, and the first Pass() with a
 * matching request uses it up. The destructor wakes and joins these threads before it closes what
 * they use.
 */
#include "support/backend/relay.hpp"

#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace dizava {
namespace {

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool SendAll(int descriptor, const char* bytes, ssize_t size) {
    for (ssize_t sent = 0; sent < size;) {
        // send() may take just a part, hence the loop; with MSG_NOSIGNAL a closed peer gives an
        // error instead of a signal.
        const ssize_t now = send(descriptor, bytes + sent, static_cast<size_t>(size - sent), MSG_NOSIGNAL);
        if (now <= 0) return false;
        sent += now;
    }
    return true;
}

}  // namespace

Relay::Relay(int targetPort) : targetPort_(targetPort) {
    std::signal(SIGPIPE, SIG_IGN);
    listening_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listening_ < 0) throw std::runtime_error("the relay has no socket");
    stop_ = eventfd(0, 0);
    // Port 0 lets the system choose a free port, which getsockname() reads back below.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listening_, generic, size) != 0 || listen(listening_, 64) != 0)
        throw std::runtime_error("the relay cannot listen");
    getsockname(listening_, generic, &size);
    port_ = ntohs(address.sin_port);
    accepting_ = std::thread([this] {
        for (int client; (client = accept(listening_, nullptr, nullptr)) >= 0;) {
            const std::lock_guard lock(mutex_);
            connections_.emplace_back([this, client] { Pass(client); });
        }
    });
}

Relay::~Relay() {
    // Makes accept() fail, which ends the accepting thread; after the join no connection can be
    // added while the list is cleared.
    shutdown(listening_, SHUT_RDWR);
    accepting_.join();
    const uint64_t one = 1;
    // No thread reads the counter back, so it stays readable and this one write wakes every
    // poll(). It must come before clear(), which joins the threads, or an idle connection would
    // block it.
    std::ignore = write(stop_, &one, sizeof one);
    connections_.clear();
    close(listening_);
    close(stop_);
}

void Relay::LoseAnswerTo(std::string requestStart) {
    const std::lock_guard lock(mutex_);
    toLose_ = std::move(requestStart);
}

bool Relay::Takes(const std::string& request) {
    const std::lock_guard lock(mutex_);
    // The check for empty is needed because every request starts with an empty string.
    if (toLose_.empty() || !request.starts_with(toLose_)) return false;
    toLose_.clear();
    return true;
}

void Relay::Pass(int client) {
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in target = Loopback(targetPort_);
    bool losing = false;
    if (server >= 0 && connect(server, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0) {
        std::string bytes(64 << 10, '\0');
        for (pollfd ends[] = {{client, POLLIN, 0}, {server, POLLIN, 0}, {stop_, POLLIN, 0}};
             poll(ends, 3, -1) > 0 && !ends[2].revents;) {
            const bool fromClient = ends[0].revents != 0;
            const ssize_t size = recv(fromClient ? client : server, bytes.data(), bytes.size(), 0);
            if (size <= 0) break;
            // The server has begun to answer, so it has received the request; these bytes are
            // dropped and both ends are closed below.
            if (!fromClient && losing) {
                ++lostAnswers;
                break;
            }
            if (fromClient && Takes(bytes.substr(0, static_cast<size_t>(size)))) losing = true;
            if (!SendAll(fromClient ? server : client, bytes.data(), size)) break;
        }
    }
    if (server >= 0) close(server);
    close(client);
}

}  // namespace dizava
