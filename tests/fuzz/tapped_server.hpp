#pragma once

#include <atomic>
#include <map>

#include "fuzz/mutator.hpp"
#include "local/calls/dispatcher.hpp"
#include "local/server.hpp"

namespace dizava {

/// A local server on loopback that keeps what it is asked, and can damage what it says.
class TappedServer final : private server::Service {
public:
    TappedServer(const std::filesystem::path& dataFolder, const Clock& clock);
    ~TappedServer() { listener_.reset(); }

    nakama::ServerAddress Address() const { return {"http", "127.0.0.1", listener_->Port(), "key"}; }
    int TimePort() const { return listener_->DatagramPort(); }
    /// The share of replies and frames to damage from now on.
    void SetDamage(float share) { share_ = share; }
    /// Stops listening, and leaves the rest to be called directly.
    server::Dispatcher& Unplug();

    /// The latest request of each kind, and every frame; to be read once unplugged.
    std::map<std::string, server::HttpRequest> requests;
    std::vector<std::pair<server::HttpRequest, std::string>> frames;

private:
    struct TappedPeer final : server::Peer {
        TappedPeer(TappedServer& tap, Peer& peer, server::HttpRequest opening)
            : tap(tap), peer(peer), opening(std::move(opening)) {}
        void Send(std::string text) override {
            if (!gone) peer.Send(tap.DamagedFrame(std::move(text)));
        }
        void Close() override {
            if (!gone) peer.Close();
        }

        TappedServer& tap;
        Peer& peer;
        server::HttpRequest opening;
        bool gone = false;
    };

    server::HttpReply Serve(const server::HttpRequest& request) override;
    bool HasLogin(const std::string& authorization) const override {
        return dispatcher_.HasLogin(authorization);
    }
    std::optional<server::HttpReply> OpenSocket(const server::HttpRequest& request,
                                                server::Peer& peer) override;
    void SocketReceived(server::Peer& peer, const std::string& text) override;
    void SocketClosed(server::Peer& peer) override;
    std::string AnswerDatagram(std::string_view datagram) override;

    bool Damages() { return mutator_.random.Chance(share_); }
    std::string DamagedFrame(std::string text);

    std::atomic<float> share_ = 0;
    Mutator mutator_;
    server::Dispatcher dispatcher_;
    std::map<server::Peer*, TappedPeer> peers_;
    std::unique_ptr<server::Listener> listener_;
};

}  // namespace dizava
