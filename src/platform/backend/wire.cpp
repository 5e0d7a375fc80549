/*
 * Turns parsed JSON replies into the plain structs of backend_types.hpp. Larger shapes are built
 * from smaller ones: accounts, friends and group members go through ReadUser, and lists go through
 * ReadList with another reader as its argument. Values are copied over as text, numbers or flags
 * without further parsing, so times and nested JSON such as metadata stay strings. An id read with
 * IdAt is mandatory, and its absence ends the whole reply, even when it is one item of a long
 * list.
 */
#include "platform/backend/wire.hpp"

namespace dizava::nakama {
namespace {

// For counts, states and codes, which the structs hold as int. Score and rank are int64_t and use
// IntegerAt directly, since this cast would cut them down.
int IntAt(const json& object, const char* key) {
    return static_cast<int>(IntegerAt(object, key));
}

std::string ReadDeviceId(const json& device) {
    return TextAt(device, "id");
}

/// For the id without which a reply is of no use.
std::string IdAt(const json& object, const char* key) {
    std::string id = TextAt(object, key);
    // An id left out reads as empty, so this one test catches both a missing id and an empty one.
    if (id.empty()) throw MalformedJson(std::string("the reply lacks \"") + key + '"');
    return id;
}

Presence ReadPresence(const json& presence) {
    // Filled by position, so the order must follow the members of Presence; all three are strings,
    // and a swap would still compile.
    return {TextAt(presence, "user_id"), TextAt(presence, "session_id"), TextAt(presence, "username")};
}

}  // namespace

User ReadUser(const json& user) {
    return {.Id = IdAt(user, "id"),
            .Username = TextAt(user, "username"),
            .DisplayName = TextAt(user, "display_name"),
            .AvatarUrl = TextAt(user, "avatar_url"),
            .LangTag = TextAt(user, "lang_tag"),
            .Location = TextAt(user, "location"),
            .Metadata = TextAt(user, "metadata"),
            .FacebookId = TextAt(user, "facebook_id")};
}

Account ReadAccount(const json& account) {
    return {ReadUser(FieldAt(account, "user")), ReadList(account, "devices", ReadDeviceId)};
}

Friend ReadFriend(const json& entry) {
    // A state left out reads as 0, which means mutual friends, so 0 must not be taken for
    // "unknown".
    return {ReadUser(FieldAt(entry, "user")), IntAt(entry, "state")};
}

StorageObjectId ReadStorageAck(const json& ack) {
    return {TextAt(ack, "collection"), TextAt(ack, "key"), TextAt(ack, "user_id")};
}

StorageObject ReadStorageObject(const json& object) {
    return {TextAt(object, "collection"), TextAt(object, "key"), TextAt(object, "user_id"),
            TextAt(object, "value")};
}

Record ReadRecord(const json& record) {
    return {IdAt(record, "owner_id"), TextAt(record, "username"), IntegerAt(record, "score"),
            IntegerAt(record, "rank")};
}

RecordList ReadRecordList(const json& list) {
    RecordList read{ReadList(list, "records", ReadRecord)};
    // An empty cursor leaves NextCursor unset, so callers need only ask whether it has a value to
    // know if another page follows.
    if (std::string cursor = TextAt(list, "next_cursor"); !cursor.empty())
        read.NextCursor = std::move(cursor);
    return read;
}

Group ReadGroup(const json& group) {
    return {.Id = IdAt(group, "id"),
            .CreatorId = TextAt(group, "creator_id"),
            .Name = TextAt(group, "name"),
            .Description = TextAt(group, "description"),
            .AvatarUrl = TextAt(group, "avatar_url"),
            .LangTag = TextAt(group, "lang_tag"),
            .Metadata = TextAt(group, "metadata"),
            .CreateTime = TextAt(group, "create_time"),
            .UpdateTime = TextAt(group, "update_time"),
            .Open = FlagAt(group, "open"),
            .EdgeCount = IntAt(group, "edge_count"),
            .MaxCount = IntAt(group, "max_count")};
}

UserGroup ReadUserGroup(const json& entry) {
    // As with friends, a missing state becomes 0, and that is GroupState::Leader.
    return {ReadGroup(FieldAt(entry, "group")), IntAt(entry, "state")};
}

GroupUser ReadGroupUser(const json& entry) {
    return {ReadUser(FieldAt(entry, "user")), IntAt(entry, "state")};
}

ChannelMessage ReadMessage(const json& message) {
    return {.ChannelId = TextAt(message, "channel_id"),
            .MessageId = IdAt(message, "message_id"),
            .Code = IntAt(message, "code"),
            .SenderId = TextAt(message, "sender_id"),
            .Username = TextAt(message, "username"),
            .Content = TextAt(message, "content"),
            .CreateTime = TextAt(message, "create_time")};
}

Channel ReadChannel(const json& channel) {
    return {IdAt(channel, "id"), TextAt(channel, "group_id"), ReadList(channel, "presences", ReadPresence),
            ReadPresence(FieldAt(channel, "self"))};
}

ChannelPresenceEvent ReadPresenceEvent(const json& event) {
    // An event may carry only one of the two lists; the one left out reads as empty.
    return {TextAt(event, "channel_id"), ReadList(event, "joins", ReadPresence),
            ReadList(event, "leaves", ReadPresence)};
}

Notification ReadNotification(const json& notification) {
    return {.Id = IdAt(notification, "id"),
            .Subject = TextAt(notification, "subject"),
            .Content = TextAt(notification, "content"),
            .Code = IntAt(notification, "code"),
            .SenderId = TextAt(notification, "sender_id"),
            .CreateTime = TextAt(notification, "create_time")};
}

}  // namespace dizava::nakama
