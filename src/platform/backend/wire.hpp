/*
 * Declares the readers that the backend code uses to turn replies into structs, and defines the
 * list helper they share.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "base/json_fields.hpp"
#include "platform/backend_types.hpp"

/// Reads the server's JSON shapes; what does not fit is a MalformedJson.
namespace dizava::nakama {

using nlohmann::json;

User ReadUser(const json& user);
Account ReadAccount(const json& account);
Friend ReadFriend(const json& entry);
StorageObjectId ReadStorageAck(const json& ack);
StorageObject ReadStorageObject(const json& object);
Record ReadRecord(const json& record);
RecordList ReadRecordList(const json& list);
Group ReadGroup(const json& group);
UserGroup ReadUserGroup(const json& entry);
GroupUser ReadGroupUser(const json& entry);
ChannelMessage ReadMessage(const json& message);
Channel ReadChannel(const json& channel);
ChannelPresenceEvent ReadPresenceEvent(const json& event);
Notification ReadNotification(const json& notification);

// Keeps the server's order. Item is deduced from the return type of `read`, so pass a plain
// function; a lambda would not match the pointer parameter. If `read` throws, the items read so
// far are dropped with it.
template <class Item>
std::vector<Item> ReadList(const json& object, const char* key, Item (*read)(const json&)) {
    std::vector<Item> items;
    for (const json& item : ListAt(object, key)) items.push_back(read(item));
    return items;
}

}  // namespace dizava::nakama
