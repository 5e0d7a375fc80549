/*
 * Tracks the open sockets with their players and passes messages to a player's sockets or to the
 * members of a group chat. Add must come before Join, since PresenceOf looks the peer up with
 * at(), which throws when it is not listed. Join and Leave announce each change to those in the
 * chat. Peers are held as plain pointers, so Remove must run before a peer is destroyed.
 */
#include "local/net/hub.hpp"

#include "local/calls/shapes.hpp"

namespace dizava::server {

std::string ChannelIdOf(const std::string& groupId) {
    return "3." + groupId + "..";
}

std::string GroupIdOf(const std::string& channelId) {
    // At least four characters, so that prefix and suffix do not share a dot: `3..` would pass
    // both tests and make size() - 4 wrap.
    if (channelId.size() < 4 || !channelId.starts_with("3.") || !channelId.ends_with("..")) return "";
    return ParseUuid(channelId.substr(2, channelId.size() - 4)).value_or("");
}

void Hub::Add(Peer& peer, const Player& player) {
    std::map<uint64_t, Peer*> own;
    // Sockets already told to close are not counted, as they stay listed until Remove.
    for (auto& [other, socket] : sockets_)
        if (socket.player.id == player.id && !socket.closing) own.emplace(socket.order, other);
    // With 8 open, the oldest goes and 7 stay, which makes room for the new one.
    for (auto oldest = own.begin(); own.size() >= mostSocketsPerPlayer; oldest = own.erase(oldest)) {
        sockets_.at(oldest->second).closing = true;
        oldest->second->Close();
    }
    sockets_[&peer] = {player, NewUuid(), ++added_};
}

void Hub::Remove(Peer& peer) {
    // While the socket is still listed, since Leave needs its presence. Empty chats are erased
    // after the loop, as erasing the current one would break the iteration.
    for (const auto& [groupId, peers] : channels_) Leave(peer, groupId);
    std::erase_if(channels_, [](const auto& channel) { return channel.second.empty(); });
    sockets_.erase(&peer);
}

void Hub::Join(Peer& peer, const std::string& groupId, const std::string& cid) {
    json presences = json::array();
    for (Peer* present : channels_[groupId]) presences.push_back(PresenceOf(*present));
    const json channel{{"id", ChannelIdOf(groupId)},
                       {"group_id", groupId},
                       {"presences", presences},
                       {"self", PresenceOf(peer)}};
    Send(peer, {{"cid", cid}, {"channel", channel}});
    // A repeated join gets the answer again, but no second entry or announcement.
    if (HasJoined(peer, groupId)) return;
    // After the answer, whose presences thus lack a first-time joiner, and before the
    // announcement, which reaches the joiner as well.
    channels_[groupId].push_back(&peer);
    TellPresence(groupId, "joins", peer);
}

void Hub::Leave(Peer& peer, const std::string& groupId) {
    if (!HasJoined(peer, groupId)) return;
    // Before the announcement, so the socket that leaves does not get it.
    std::erase(channels_[groupId], &peer);
    TellPresence(groupId, "leaves", peer);
}

bool Hub::HasJoined(Peer& peer, const std::string& groupId) const {
    const auto channel = channels_.find(groupId);
    return channel != channels_.end() && std::ranges::count(channel->second, &peer) > 0;
}

void Hub::Expel(const std::string& userId, const std::string& groupId) {
    for (const auto& [peer, socket] : sockets_)
        if (socket.player.id == userId) Leave(*peer, groupId);
}

void Hub::Send(Peer& peer, const json& envelope) {
    peer.Send(DumpJson(ForClient(envelope)));
}

void Hub::SendToPlayer(const std::string& userId, const json& envelope) const {
    for (const auto& [peer, socket] : sockets_)
        if (socket.player.id == userId) Send(*peer, envelope);
}

void Hub::SendToChannel(const std::string& groupId, const json& envelope) const {
    if (const auto channel = channels_.find(groupId); channel != channels_.end())
        for (Peer* peer : channel->second) Send(*peer, envelope);
}

json Hub::PresenceOf(Peer& peer) const {
    const Socket& socket = sockets_.at(&peer);
    return {{"user_id", socket.player.id},
            {"session_id", socket.sessionId},
            {"username", socket.player.username},
            {"persistence", true}};
}

void Hub::TellPresence(const std::string& groupId, const char* change, Peer& peer) const {
    const json event{{"channel_id", ChannelIdOf(groupId)},
                     {"group_id", groupId},
                     {change, json::array({PresenceOf(peer)})}};
    SendToChannel(groupId, {{"channel_presence_event", event}});
}

}  // namespace dizava::server
