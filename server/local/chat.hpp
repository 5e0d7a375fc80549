#pragma once

#include "local/world.hpp"

namespace dizava::server {

/// Stores a message and sends it to the group's channel. Gives it.
json PostMessage(World& world, const std::string& groupId, const Player& sender, int code,
                 const std::string& content);
json ListMessages(World& world, const std::string& userId, const std::string& channelId, int limit,
                  bool oldestFirst);

/// Carries out what a socket sent.
void HandleFrame(World& world, Peer& peer, const std::string& text);

}  // namespace dizava::server
