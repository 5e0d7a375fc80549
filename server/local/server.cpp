/*
 * Puts the local server together: a listener bound to its ports, and one service behind it, either
 * the full dispatcher or the content host alone. The constructor binds first, builds the service
 * next and starts the listener last, since requests may arrive from then on. The accessors
 * afterwards read the kept address and the listener's real ports.
 */
#include "local/server.hpp"

#include <fmt/core.h>

#include "local/calls/dispatcher.hpp"
#include "local/content.hpp"

namespace dizava::server {
namespace {

constexpr int64_t day = 24 * 60 * 60;

// `loopback` tells what the listener is really bound to. TestProfiles::Loopback turns into Nowhere
// when that is false, while Anywhere stays as it is.
Gate MakeGate(const ServerOptions& options, bool loopback) {
    // Every player knows the server key, so tokens are signed with a secret of their own.
    const std::string secret = KeptKey(options.dataFolder / "token.key");
    // The two prefixes make different signing keys of one secret, so a refresh token does not pass
    // as a session token, nor the other way round.
    return {.serverKey =
                options.serverKey.empty() ? KeptKey(options.dataFolder / "server.key") : options.serverKey,
            .sessions = {"session/" + secret, 7 * day},
            .refreshes = {"refresh/" + secret, 30 * day},
            .testProfiles = options.testProfiles == TestProfiles::Loopback && !loopback
                                ? TestProfiles::Nowhere
                                : options.testProfiles};
}

// Gives a host that a client can put in a URL. The wildcard addresses serve only for listening, so
// loopback stands in for them; an IPv6 address needs brackets to keep its colons apart from the
// port's, as in "[fe80::1]".
std::string HostOf(const std::string& listenAddress) {
    if (listenAddress == "0.0.0.0") return "127.0.0.1";
    if (listenAddress == "::") return "[::1]";
    return listenAddress.find(':') == listenAddress.npos ? listenAddress : "[" + listenAddress + "]";
}

/// The content host alone. It opens no database and runs no function, so that no request can make an account
/// or write anything.
class ContentService final : public Service {
public:
    ContentService(const ServerOptions& options, const Clock& clock)
        : clock_(clock), content_(options.dataFolder, options.assetsFolder) {}

    HttpReply Serve(const HttpRequest& request) override {
        const Target target(request.target);
        if (request.method == "GET" || request.method == "HEAD") {
            if (target.Match("/healthcheck")) return {200, "{}"};
            if (auto file = content_.Find(target)) return std::move(*file);
        }
        return NotFound();
    }
    bool HasLogin(const std::string& /*authorization*/) const override { return false; }
    std::optional<HttpReply> OpenSocket(const HttpRequest& /*request*/, Peer& /*peer*/) override {
        return NotFound();
    }
    void SocketReceived(Peer& peer, const std::string& /*text*/) override { peer.Close(); }
    void SocketClosed(Peer& /*peer*/) override {}
    std::string AnswerDatagram(std::string_view datagram) override {
        return AnswerTimeQuery(datagram, clock_.UtcNow());
    }

private:
    static HttpReply NotFound() { return {404, R"({"code":5,"message":"Not Found"})"}; }

    // Held by reference, so the clock must outlive the service.
    const Clock& clock_;
    ContentHost content_;
};

}  // namespace

// The constructor unpacks these members by position, so a change of their order must be made there
// too.
struct Server::Parts {
    nakama::ServerAddress address;
    /// One of the two.
    std::optional<Dispatcher> dispatcher;
    std::optional<ContentService> content;
    /// Last, so that its thread ends first.
    std::unique_ptr<Listener> listener;
};

Server::Server(const ServerOptions& options, const Clock& clock) : parts_(std::make_unique<Parts>()) {
    auto& [address, dispatcher, content, listener] = *parts_;
    // Comes first because the address needs the real port when the options ask for 0, and because
    // a failure to bind then leaves no data folder behind.
    listener = Listener::Bind(options.listenAddress, options.port, options.timePort, options.connections);
    std::filesystem::create_directories(options.dataFolder);
    if (options.contentOnly) {
        address = {"http", HostOf(options.listenAddress), listener->Port(), ""};
        listener->Start(content.emplace(options, clock));
        return;
    }
    Gate gate = MakeGate(options, listener->IsLoopback());
    // Has to copy the server key before the gate is moved into the dispatcher.
    address = {"http", HostOf(options.listenAddress), listener->Port(), gate.serverKey};
    listener->Start(dispatcher.emplace(options, clock, std::move(gate)));
}

// Defined here, where Parts is complete, as unique_ptr needs it to be for deletion.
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
