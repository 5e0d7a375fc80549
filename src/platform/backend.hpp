#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/date_time.hpp"
#include "base/reply.hpp"
#include "platform/backend_types.hpp"

/// The game backend, a Nakama server. No call blocks or throws: a failure comes with the reply. A client or
/// socket may be destroyed while its replies are outstanding.
namespace dizava::nakama {

/// A login. The client renews its token in place whenever it runs out.
class Session {
public:
    virtual ~Session() = default;

    virtual std::string AuthToken() const = 0;
    virtual std::string UserId() const = 0;
    virtual bool HasExpired(DateTime utcNow) const = 0;
};

/// A call that is given no session fails.
using SessionPtr = std::shared_ptr<Session>;

/// The realtime connection. A request made while it connects waits for the connection.
class Socket {
public:
    virtual ~Socket() = default;

    /// Connects as "appear offline", in English, and joins again the channels that were joined before; a
    /// presence event of each tells who is there then, the player included, and who went meanwhile.
    virtual Reply<> ConnectAsync(const SessionPtr& session, double timeoutSeconds = 30) = 0;
    virtual Reply<> CloseAsync() = 0;
    virtual bool IsConnected() const = 0;
    /// Once it is answered, every event that the server sent before has been delivered.
    virtual Reply<> PingAsync() = 0;

    /// Joins the persistent chat of a group, visibly.
    virtual Reply<Channel> JoinGroupChatAsync(const std::string& groupId) = 0;
    /// The channel is not joined again after a reconnect, even when this fails.
    virtual Reply<> LeaveChatAsync(const Channel& channel) = 0;
    /// `content` is a JSON object. The sender gets the message as an event too, possibly before this reply.
    virtual Reply<ChannelMessageAck> WriteChatMessageAsync(const std::string& channelId,
                                                           const std::string& content) = 0;
    /// Only its sender can remove a message.
    virtual Reply<ChannelMessageAck> RemoveChatMessageAsync(const std::string& channelId,
                                                            const std::string& messageId) = 0;

    /// Each kind of event has one handler, which runs on the socket's thread and must not wait for a reply.
    /// Once it is replaced, or the socket destroyed, the old handler no longer runs.
    virtual void OnChannelMessage(std::function<void(const ChannelMessage&)> handler) = 0;
    virtual void OnChannelPresence(std::function<void(const ChannelPresenceEvent&)> handler) = 0;
    virtual void OnNotification(std::function<void(const Notification&)> handler) = 0;
};

class Client {
public:
    using Ids = std::vector<std::string>;

    virtual ~Client() = default;

    virtual std::unique_ptr<Socket> NewSocket() = 0;

    /// With `create` off, an unknown login gives status 404 and "User account not found.".
    virtual Reply<SessionPtr> AuthenticateDeviceAsync(const std::string& deviceId, bool create) = 0;
    /// Like linking, this imports the player's friends.
    virtual Reply<SessionPtr> AuthenticateFacebookAsync(const std::string& token, bool create) = 0;
    /// The session of a stored token; an unreadable token gives an expired one. It has no refresh token, so
    /// it is renewed by logging in with `deviceId`, provided that leads to the same account.
    virtual SessionPtr RestoreSession(const std::string& authToken, const std::string& deviceId = "") = 0;

    /// A login that belongs to another account gives status 409.
    virtual Reply<> LinkFacebookAsync(const SessionPtr& session, const std::string& token) = 0;
    virtual Reply<> LinkDeviceAsync(const SessionPtr& session, const std::string& deviceId) = 0;
    virtual Reply<> UnlinkDeviceAsync(const SessionPtr& session, const std::string& deviceId) = 0;
    virtual Reply<Account> GetAccountAsync(const SessionPtr& session) = 0;
    virtual Reply<> UpdateAccountAsync(const SessionPtr& session, const AccountUpdate& update) = 0;
    /// Each known user once, in no particular order. The lists may be of any length.
    virtual Reply<std::vector<User>> GetUsersAsync(const SessionPtr& session, const Ids& ids,
                                                   const Ids& usernames = {}) = 0;
    virtual Reply<std::vector<Friend>> ListFriendsAsync(const SessionPtr& session, int state, int limit) = 0;

    /// Calls a server function and gives the payload of its reply.
    virtual Reply<std::string> RpcAsync(const SessionPtr& session, const std::string& id,
                                        const std::string& payload = "") = 0;

    /// Gives one acknowledgement for each object written.
    virtual Reply<std::vector<StorageObjectId>> WriteStorageObjectsAsync(
        const SessionPtr& session, const std::vector<StorageWrite>& objects) = 0;
    /// Objects that are missing or that the player may not read are left out.
    virtual Reply<std::vector<StorageObject>> ReadStorageObjectsAsync(
        const SessionPtr& session, const std::vector<StorageObjectId>& ids) = 0;

    /// A board that does not exist yet reads as empty, here and in the next two.
    virtual Reply<RecordList> ListLeaderboardRecordsAsync(const SessionPtr& session,
                                                          const std::string& boardId, int limit,
                                                          const std::string& cursor = "") = 0;
    virtual Reply<RecordList> ListLeaderboardRecordsAroundOwnerAsync(const SessionPtr& session,
                                                                     const std::string& boardId,
                                                                     const std::string& ownerId,
                                                                     int limit) = 0;
    /// The records of any number of owners, with their places on the whole board, best first.
    virtual Reply<std::vector<Record>> ListLeaderboardOwnerRecordsAsync(const SessionPtr& session,
                                                                        const std::string& boardId,
                                                                        const Ids& ownerIds) = 0;
    virtual Reply<RecordList> ListTournamentRecordsAsync(const SessionPtr& session,
                                                         const std::string& tournamentId, int limit) = 0;
    virtual Reply<Record> WriteTournamentRecordAsync(const SessionPtr& session,
                                                     const std::string& tournamentId, int64_t score) = 0;

    /// In `name`, "%" stands for any run of characters, so "%text%" finds the names that contain the text.
    virtual Reply<std::vector<Group>> ListGroupsAsync(const SessionPtr& session, const std::string& name,
                                                      int limit) = 0;
    /// The player's own groups, join requests included.
    virtual Reply<std::vector<UserGroup>> ListUserGroupsAsync(const SessionPtr& session, int limit) = 0;
    /// Ordered by state, join requests included.
    virtual Reply<std::vector<GroupUser>> ListGroupUsersAsync(const SessionPtr& session,
                                                              const std::string& groupId, int limit) = 0;
    virtual Reply<> KickGroupUsersAsync(const SessionPtr& session, const std::string& groupId,
                                        const Ids& userIds) = 0;
    /// The latest messages, newest first.
    virtual Reply<std::vector<ChannelMessage>> ListChannelMessagesAsync(const SessionPtr& session,
                                                                        const std::string& channelId,
                                                                        int limit) = 0;

    /// The stored notifications after the cursor, oldest first; an empty cursor means all.
    virtual Reply<NotificationList> ListNotificationsAsync(const SessionPtr& session, int limit,
                                                           const std::string& cacheableCursor) = 0;
    virtual Reply<> DeleteNotificationsAsync(const SessionPtr& session, const Ids& ids) = 0;
};

struct ServerAddress {
    /// "https", or "http" for a server without TLS.
    std::string scheme = "https";
    std::string host;
    int port = 7350;
    std::string serverKey;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual std::unique_ptr<Client> NewClient(const ServerAddress& address) = 0;
};

/// The access token by which the local server knows a test profile of the stand-in social network. The id, of
/// 1 to 64 ASCII letters and digits, becomes the user's FacebookId; all such profiles are friends of each
/// other.
inline std::string TestProfileToken(const std::string& profileId) {
    return "fb-" + profileId;
}

}  // namespace dizava::nakama
