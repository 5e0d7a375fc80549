#pragma once

#include <map>

#include "local/calls/secrets.hpp"
#include "local/net/listener.hpp"
#include "local/records/database.hpp"

namespace dizava::server {

std::string ChannelIdOf(const std::string& groupId);
/// Empty when `channelId` is not that of a group's chat.
std::string GroupIdOf(const std::string& channelId);

/// The open sockets, and the group chats that each has joined.
class Hub {
public:
    /// A player's sockets beyond this many are closed, the oldest first.
    static constexpr size_t mostSocketsPerPlayer = 8;

    void Add(Peer& peer, const Player& player);
    void Remove(Peer& peer);
    const Player& PlayerOf(Peer& peer) const { return sockets_.at(&peer).player; }

    /// Answers the request `cid` with the channel, then tells everyone in it.
    void Join(Peer& peer, const std::string& groupId, const std::string& cid);
    void Leave(Peer& peer, const std::string& groupId);
    bool HasJoined(Peer& peer, const std::string& groupId) const;
    /// Takes all of a player's sockets out of a chat.
    void Expel(const std::string& userId, const std::string& groupId);

    static void Send(Peer& peer, const json& envelope);
    void SendToPlayer(const std::string& userId, const json& envelope) const;
    void SendToChannel(const std::string& groupId, const json& envelope) const;

private:
    struct Socket {
        Player player;
        std::string sessionId;
        uint64_t order = 0;
        bool closing = false;
    };

    json PresenceOf(Peer& peer) const;
    void TellPresence(const std::string& groupId, const char* change, Peer& peer) const;

    std::map<Peer*, Socket> sockets_;
    uint64_t added_ = 0;
    /// By group id, in the order of joining.
    std::map<std::string, std::vector<Peer*>> channels_;
};

}  // namespace dizava::server
