/*
 * Describes a message to one player and declares how it is sent, listed and deleted.
 */
#pragma once

#include "local/records/world.hpp"

namespace dizava::server {

struct Notification {
    std::string userId, subject;
    json content;
    int64_t code = 0;
    std::string senderId;
    // When false, it goes out live but is not stored.
    bool persistent = true;
};

void Notify(World& world, const Notification& notification);
json ListNotifications(World& world, const std::string& userId, int limit, const std::string& cursor);
void DeleteNotification(World& world, const std::string& userId, const std::string& id);

}  // namespace dizava::server
