/*
 * Looks up host names and exchanges single UDP datagrams, blocking the calling thread for at most
 * about the given timeout. Both operations check the online flag once, on entry: offline, a lookup
 * gives nothing and an exchange throws. A lookup returns IPv4 text, the only form of address that
 * the exchange takes.
 */
#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <future>
#include <system_error>

#include "platform/desktop/net/lookup.hpp"
#include "platform/desktop/net/network.hpp"
#include "platform/desktop/net/transport.hpp"

namespace dizava {
namespace {

// Reads errno, so the system call must stand directly in the argument, with nothing run in
// between.
template <class Result>
Result Checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

struct DatagramSocket {
    ~DatagramSocket() { close(descriptor); }

    const int descriptor = Checked(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
};

}  // namespace

std::optional<std::string> Network::Resolve(const std::string& host, double timeout) {
    if (!online_) return std::nullopt;
    std::promise<std::vector<std::string>> promise;
    auto found = promise.get_future();
    // Declared after the promise that its callback captures by reference, so it is destroyed first
    // on every way out, a timeout included.
    const Lookup lookup(host, [&](auto addresses) { promise.set_value(std::move(addresses)); });
    if (found.wait_for(std::chrono::duration<double>(timeout)) != std::future_status::ready)
        return std::nullopt;
    const auto addresses = found.get();
    // A colon occurs only in IPv6 text, which an AF_INET socket cannot reach. Just the first
    // address counts.
    if (addresses.empty() || addresses[0].find(':') != std::string::npos)
        throw std::runtime_error("the host has no IPv4 address");
    return addresses[0];
}

std::string Network::Exchange(const std::string& address, int port, std::string_view request,
                              double timeout) {
    if (!online_) throw std::runtime_error(networkDown);
    sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port)};
    if (inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1)
        throw std::runtime_error("not an IPv4 address");
    const DatagramSocket socket;
    // Sends nothing, but fixes the peer, so that the kernel drops datagrams from other senders.
    Checked(connect(socket.descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer));
    Checked(send(socket.descriptor, request.data(), request.size(), 0));
    pollfd wait{.fd = socket.descriptor, .events = POLLIN};
    if (Checked(poll(&wait, 1, static_cast<int>(timeout * 1000))) == 0) throw std::runtime_error("timed out");
    // A longer datagram is cut to 2048 bytes.
    std::string reply(2048, '\0');
    reply.resize(Checked(recv(socket.descriptor, reply.data(), reply.size(), MSG_DONTWAIT)));
    return reply;
}

}  // namespace dizava
