#include "local/server.hpp"

#include <fmt/core.h>

#include "local/calls/dispatcher.hpp"

namespace dizava::server {
namespace {

constexpr int64_t day = 24 * 60 * 60;

Gate MakeGate(const ServerOptions& options, bool loopback) {
    // Every player knows the server key, so tokens are signed with a secret of their own.
    const std::string secret = KeptKey(options.dataFolder / "token.key");
    return {.serverKey =
                options.serverKey.empty() ? KeptKey(options.dataFolder / "server.key") : options.serverKey,
            .sessions = {"session/" + secret, 7 * day},
            .refreshes = {"refresh/" + secret, 30 * day},
            .testProfiles = options.testProfiles == TestProfiles::Loopback && !loopback
                                ? TestProfiles::Nowhere
                                : options.testProfiles};
}

std::string HostOf(const std::string& listenAddress) {
    if (listenAddress == "0.0.0.0") return "127.0.0.1";
    if (listenAddress == "::") return "[::1]";
    return listenAddress.find(':') == listenAddress.npos ? listenAddress : "[" + listenAddress + "]";
}

}  // namespace

struct Server::Parts {
    nakama::ServerAddress address;
    std::optional<Dispatcher> dispatcher;
    /// Last, so that its thread ends first.
    std::unique_ptr<Listener> listener;
};

Server::Server(const ServerOptions& options, const Clock& clock) : parts_(std::make_unique<Parts>()) {
    auto& [address, dispatcher, listener] = *parts_;
    listener = Listener::Bind(options.listenAddress, options.port, options.timePort, options.connections);
    std::filesystem::create_directories(options.dataFolder);
    Gate gate = MakeGate(options, listener->IsLoopback());
    address = {"http", HostOf(options.listenAddress), listener->Port(), gate.serverKey};
    listener->Start(dispatcher.emplace(options, clock, std::move(gate)));
}

Server::~Server() = default;

int Server::Port() const {
    return parts_->listener->Port();
}

int Server::TimePort() const {
    return parts_->listener->DatagramPort();
}

nakama::ServerAddress Server::Address() const {
    return parts_->address;
}

ContentUrls Server::Urls() const {
    return ContentUrls(fmt::format("http://{}:{}", parts_->address.host, Port()));
}

}  // namespace dizava::server
