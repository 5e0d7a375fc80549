#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// What the game backend stores and sends. Whatever a reply leaves out reads as zero or empty. Metadata,
/// Value and Content hold JSON text; times are text of the form "2026-03-05T12:00:00Z".
namespace dizava::nakama {

/// The server's refusal; `what()` is its message. A call that got no readable answer fails with another
/// std::exception.
class ApiError : public std::runtime_error {
public:
    ApiError(int status, const std::string& message, int socketCode = 0)
        : runtime_error(message), StatusCode(status), SocketCode(socketCode) {}

    /// The HTTP status; 400 for a refusal on the socket.
    int StatusCode;
    /// The code of a refusal on the socket, 0 over HTTP. A server function's refusal has `functionRefused`.
    int SocketCode;
    static constexpr int functionRefused = 7;
};

struct User {
    std::string Id, Username, DisplayName, AvatarUrl, LangTag, Location, Metadata, FacebookId;
};

struct Account {
    nakama::User User;
    std::vector<std::string> DeviceIds;
};

/// A field that is left out keeps its value.
struct AccountUpdate {
    std::optional<std::string> Username, DisplayName, AvatarUrl, LangTag, Location;
};

struct Friend {
    nakama::User User;
    /// 0 for mutual friends.
    int State = 0;
};

struct StorageObjectId {
    std::string Collection, Key, UserId;
};

struct StorageWrite {
    std::string Collection, Key, Value;
    /// 0 nobody, 1 the owner, 2 everyone.
    int PermissionRead = 1;
    /// 0 the server alone, 1 the owner.
    int PermissionWrite = 1;
};

struct StorageObject {
    std::string Collection, Key, UserId, Value;
};

/// A row of a leaderboard or a tournament.
struct Record {
    std::string OwnerId, Username;
    int64_t Score = 0;
    /// 1 is the best place.
    int64_t Rank = 0;
};

struct RecordList {
    std::vector<Record> Records;
    /// Absent on the last page.
    std::optional<std::string> NextCursor;
};

struct Group {
    std::string Id, CreatorId, Name, Description, AvatarUrl, LangTag, Metadata, CreateTime, UpdateTime;
    bool Open = false;
    /// The number of members, without join requests.
    int EdgeCount = 0;
    int MaxCount = 0;
};

/// The values of `State` in UserGroup and GroupUser.
struct GroupState {
    static constexpr int Leader = 0, Admin = 1, Member = 2, JoinRequest = 3;
};

struct UserGroup {
    nakama::Group Group;
    int State = 0;
};

struct GroupUser {
    nakama::User User;
    int State = 0;
};

/// The values of a channel message's `Code`. A notice names the player it is about as its sender.
struct MessageCode {
    static constexpr int Chat = 0, Removed = 2, Joined = 3, Added = 4, Left = 5, Kicked = 6, Promoted = 7;
};

struct ChannelMessage {
    std::string ChannelId, MessageId;
    int Code = 0;
    std::string SenderId, Username, Content, CreateTime;
};

struct ChannelMessageAck {
    std::string ChannelId, MessageId, CreateTime;
};

struct Presence {
    std::string UserId, SessionId, Username;

    bool operator==(const Presence&) const = default;
};

struct Channel {
    std::string Id, GroupId;
    /// The players who were there already. The joiner arrives in a presence event of its own.
    std::vector<Presence> Presences;
    Presence Self;
};

struct ChannelPresenceEvent {
    std::string ChannelId;
    std::vector<Presence> Joins, Leaves;
};

struct Notification {
    std::string Id, Subject, Content;
    int Code = 0;
    std::string SenderId, CreateTime;
};

struct NotificationList {
    std::vector<Notification> Notifications;
    std::string CacheableCursor;
};

}  // namespace dizava::nakama
