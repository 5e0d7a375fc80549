#pragma once

#include "local/records/world.hpp"

namespace dizava::server {

/// Stores a message and sends it to the group's channel. Gives it.
json PostMessage(World& world, const std::string& groupId, const Player& sender, int code,
                 const std::string& content);
json ListMessages(World& world, const std::string& userId, const std::string& channelId, int limit,
                  bool oldestFirst);

/// The kind of message that an envelope from a socket holds, such as "channel_join": its one field beside a
/// "cid", which is a text. Empty for any other envelope.
std::string KindOf(const json& envelope);

/// Carries out what a socket sent, or closes the socket when it is no message that this server serves.
void HandleFrame(World& world, Peer& peer, const json& envelope);

}  // namespace dizava::server
