/*
 * Turns client calls into HTTP requests to a Nakama server and the JSON replies into typed
 * results. A method builds one request or, for long lists of ids, several; Call has the session
 * prepared, then a Batch sends the requests one at a time and joins the replies into one JSON
 * object for a reader to convert. Logging in goes round that path, as there is no session yet. The
 * callbacks that settle a Reply hold copies of what they need, not the client.
 */
#include <fmt/core.h>

#include <set>

#include "base/encoding.hpp"
#include "base/in_flight.hpp"
#include "platform/backend/api.hpp"
#include "platform/backend/nakama_backend.hpp"
#include "platform/backend/name_search.hpp"
#include "platform/backend/wire.hpp"
#include "platform/desktop/net/network.hpp"

namespace dizava::nakama {
namespace {

using Requests = std::vector<Request>;

/// Keeps a request within the server's limits on the size of a header and the number of owners.
constexpr size_t longestQuery = 4000;

/// Sends requests one after the other and answers with their replies as one, the lists joined.
struct Batch : std::enable_shared_from_this<Batch> {
    Batch(const Api& api, SessionPtr session, Requests requests, Answered answered)
        : api(api),
          session(std::move(session)),
          requests(std::move(requests)),
          answered(std::move(answered)) {}

    // Runs once to start and once more after each reply, with `sent` as the index of the next
    // request. It ends at the first error, leaving in place what earlier requests did, or when all
    // are sent. With no requests it answers at once with an empty object.
    void Continue(std::exception_ptr error) {
        if (error || sent == requests.size()) return answered(std::move(error), joined);
        // The index moves on before Send runs, so even a reply that comes at once finds the next
        // request. `self` keeps the batch alive between replies.
        api.Send(session, requests[sent++],
                 [self = shared_from_this()](std::exception_ptr error, const json& reply) {
                     if (!error) self->Join(reply);
                     self->Continue(std::move(error));
                 });
    }

    void Join(const json& reply) {
        for (const auto& [key, value] : reply.items()) {
            // A key seen for the first time is null here, so its value is copied whole. Later
            // arrays are appended in the order of the requests; for other fields the last reply
            // wins.
            json& field = joined[key];
            if (field.is_array() && value.is_array())
                field.insert(field.end(), value.begin(), value.end());
            else
                field = value;
        }
    }

    InFlight flight;
    Api api;
    SessionPtr session;
    Requests requests;
    Answered answered;
    size_t sent = 0;
    json joined = json::object();
};

/// As many copies of `base` as it takes to carry each distinct value in a repeated parameter.
Requests Spread(const Request& base, std::string_view parameter, const Client::Ids& values) {
    Requests requests;
    // The set drops duplicates and sorts the values. An empty list gives no requests at all.
    for (const std::string& value : std::set(values.begin(), values.end())) {
        // Measured before the value is added, so a path passes 4000 by at most one value. With
        // base /user, parameter ids and values of 36 characters once escaped, each adds 41: the
        // 98th brings the path to 4023 and the 99th opens a new request. `base` must hold no
        // query, as the first value follows a '?'.
        const bool another = requests.empty() || requests.back().path.size() > longestQuery;
        if (another) requests.push_back(base);
        requests.back().path += fmt::format("{}{}={}", another ? '?' : '&', parameter, UrlEscape(value));
    }
    return requests;
}

// Keeps the first item of each Id, and the order. The set is captured by reference because the
// standard library may copy the predicate, and the copies must share what they have seen.
template <class Item>
std::vector<Item> DistinctById(std::vector<Item> items) {
    std::set<std::string> seen;
    std::erase_if(items, [&](const Item& item) { return !seen.insert(item.Id).second; });
    return items;
}

// `rest` is appended as it stands, so it brings its own '/' or '?' and the caller escapes the ids
// in it.
Request BoardRequest(const std::string& boardId, const std::string& rest = "") {
    return {.method = "GET", .path = "/leaderboard/" + UrlEscape(boardId) + rest, .missingIsEmpty = true};
}

class NakamaClient final : public Client {
public:
    explicit NakamaClient(Api api) : api_(std::move(api)) {}

    std::unique_ptr<Socket> NewSocket() override { return MakeSocket(api_); }

    // The second login, built with false whatever `create` says, is stored in the session for
    // logging in again, so that a later login does not ask for a new account.
    Reply<SessionPtr> AuthenticateDeviceAsync(const std::string& deviceId, bool create) override {
        return LogIn(DeviceLogin(deviceId, create), DeviceLogin(deviceId, false));
    }

    Reply<SessionPtr> AuthenticateFacebookAsync(const std::string& token, bool create) override {
        return LogIn(FacebookLogin(token, create), FacebookLogin(token, false));
    }

    // Sends nothing. The session starts with an empty refresh token, and an empty `deviceId`
    // leaves it without a login to repeat.
    SessionPtr RestoreSession(const std::string& authToken, const std::string& deviceId) override {
        const auto login = deviceId.empty() ? std::nullopt : std::optional(DeviceLogin(deviceId, false));
        return std::make_shared<TokenSession>(authToken, "", login);
    }

    Reply<> LinkFacebookAsync(const SessionPtr& session, const std::string& token) override {
        return Command(session, {{"POST", "/account/link/facebook?sync=true", DumpJson({{"token", token}})}});
    }

    Reply<> LinkDeviceAsync(const SessionPtr& session, const std::string& deviceId) override {
        return Command(session, {{"POST", "/account/link/device", DumpJson({{"id", deviceId}})}});
    }

    Reply<> UnlinkDeviceAsync(const SessionPtr& session, const std::string& deviceId) override {
        return Command(session, {{"POST", "/account/unlink/device", DumpJson({{"id", deviceId}})}});
    }

    Reply<Account> GetAccountAsync(const SessionPtr& session) override {
        return Call<Account>(session, {{"GET", "/account"}}, ReadAccount);
    }

    Reply<> UpdateAccountAsync(const SessionPtr& session, const AccountUpdate& update) override {
        // Only the fields that are set are sent. Starting from an object makes an update with none
        // of them go out as {} and not as null.
        json body = json::object();
        if (update.Username) body["username"] = *update.Username;
        if (update.DisplayName) body["display_name"] = *update.DisplayName;
        if (update.AvatarUrl) body["avatar_url"] = *update.AvatarUrl;
        if (update.LangTag) body["lang_tag"] = *update.LangTag;
        if (update.Location) body["location"] = *update.Location;
        return Command(session, {{"PUT", "/account", DumpJson(body)}});
    }

    Reply<std::vector<User>> GetUsersAsync(const SessionPtr& session, const Ids& ids,
                                           const Ids& usernames) override {
        // Ids and usernames go in separate requests whose users the batch joins, so somebody found
        // both ways comes twice until DistinctById drops the second.
        Requests requests = Spread({"GET", "/user"}, "ids", ids);
        std::ranges::move(Spread({"GET", "/user"}, "usernames", usernames), std::back_inserter(requests));
        return Call<std::vector<User>>(session, requests, [](const json& reply) {
            return DistinctById(ReadList(reply, "users", ReadUser));
        });
    }

    Reply<std::vector<Friend>> ListFriendsAsync(const SessionPtr& session, int state, int limit) override {
        return List(session, {"GET", fmt::format("/friend?state={}&limit={}", state, limit)}, "friends",
                    ReadFriend);
    }

    Reply<std::string> RpcAsync(const SessionPtr& session, const std::string& id,
                                const std::string& payload) override {
        // The payload is itself text, so DumpJson wraps it as one JSON string: {"a":1} goes out as
        // "{\"a\":1}".
        return Call<std::string>(session, {{"POST", "/rpc/" + UrlEscape(id), DumpJson(payload)}},
                                 [](const json& reply) { return TextAt(reply, "payload"); });
    }

    Reply<std::vector<StorageObjectId>> WriteStorageObjectsAsync(
        const SessionPtr& session, const std::vector<StorageWrite>& objects) override {
        // An array from the start, so that no objects make an empty list and not null. The request
        // is sent even then, unlike those built by Spread.
        json list = json::array();
        for (const StorageWrite& object : objects)
            list.push_back({{"collection", object.Collection},
                            {"key", object.Key},
                            {"value", object.Value},
                            {"permission_read", object.PermissionRead},
                            {"permission_write", object.PermissionWrite}});
        return List(session, {"PUT", "/storage", DumpJson({{"objects", list}})}, "acks", ReadStorageAck);
    }

    Reply<std::vector<StorageObject>> ReadStorageObjectsAsync(
        const SessionPtr& session, const std::vector<StorageObjectId>& ids) override {
        json list = json::array();
        for (const StorageObjectId& id : ids)
            list.push_back({{"collection", id.Collection}, {"key", id.Key}, {"user_id", id.UserId}});
        return List(session, {"POST", "/storage", DumpJson({{"object_ids", list}})}, "objects",
                    ReadStorageObject);
    }

    Reply<RecordList> ListLeaderboardRecordsAsync(const SessionPtr& session, const std::string& boardId,
                                                  int limit, const std::string& cursor) override {
        const std::string from = cursor.empty() ? "" : "&cursor=" + UrlEscape(cursor);
        return Call<RecordList>(session, {BoardRequest(boardId, fmt::format("?limit={}{}", limit, from))},
                                ReadRecordList);
    }

    Reply<RecordList> ListLeaderboardRecordsAroundOwnerAsync(const SessionPtr& session,
                                                             const std::string& boardId,
                                                             const std::string& ownerId, int limit) override {
        const std::string around = fmt::format("/owner/{}?limit={}", UrlEscape(ownerId), limit);
        return Call<RecordList>(session, {BoardRequest(boardId, around)}, ReadRecordList);
    }

    Reply<std::vector<Record>> ListLeaderboardOwnerRecordsAsync(const SessionPtr& session,
                                                                const std::string& boardId,
                                                                const Ids& ownerIds) override {
        const Requests requests = Spread(BoardRequest(boardId), "owner_ids", ownerIds);
        return Call<std::vector<Record>>(session, requests, [](const json& reply) {
            auto records = ReadList(reply, "owner_records", ReadRecord);
            // Spread sorts the ids and may split them, so the joined records are put in order
            // here. The complement reverses the order of scores without the overflow that negating
            // the smallest integer would bring: 50 and 30 become -51 and -31, so 50 comes first.
            // Equal scores go by ascending rank.
            std::ranges::sort(records, {},
                              [](const Record& record) { return std::pair(~record.Score, record.Rank); });
            return records;
        });
    }

    Reply<RecordList> ListTournamentRecordsAsync(const SessionPtr& session, const std::string& tournamentId,
                                                 int limit) override {
        const std::string path = fmt::format("/tournament/{}?limit={}", UrlEscape(tournamentId), limit);
        return Call<RecordList>(session, {{"GET", path}}, ReadRecordList);
    }

    Reply<Record> WriteTournamentRecordAsync(const SessionPtr& session, const std::string& tournamentId,
                                             int64_t score) override {
        // A 64-bit score goes as text, since many JSON readers hold numbers as doubles and would
        // round those beyond 2^53.
        const json body{{"score", std::to_string(score)}, {"subscore", "0"}, {"operator", 0}};
        return Call<Record>(session, {{"PUT", "/tournament/" + UrlEscape(tournamentId), DumpJson(body)}},
                            ReadRecord);
    }

    Reply<std::vector<Group>> ListGroupsAsync(const SessionPtr& session, const std::string& name,
                                              int limit) override {
        // The patterns match more than the name asked for, so up to 100 groups are requested for
        // each and `limit` counts only after the filter. With two patterns and a limit of 20, up
        // to 200 come in, and what remains without duplicates and false matches is cut to 20.
        Requests requests;
        for (const std::string& pattern : ServerPatterns(name))
            requests.push_back({"GET", "/group?limit=100&name=" + UrlEscape(pattern)});
        return Call<std::vector<Group>>(session, requests, [name, limit](const json& reply) {
            auto groups = DistinctById(ReadList(reply, "groups", ReadGroup));
            std::erase_if(groups, [&](const Group& group) { return !HasPieces(group.Name, name); });
            // The minimum keeps resize from padding a short list with blank groups.
            groups.resize(std::min<size_t>(groups.size(), limit));
            return groups;
        });
    }

    Reply<std::vector<UserGroup>> ListUserGroupsAsync(const SessionPtr& session, int limit) override {
        // A null session is not read here but passed on to Call; the path then starts with
        // /user//group.
        const std::string userId = session ? UrlEscape(session->UserId()) : "";
        return List(session, {"GET", fmt::format("/user/{}/group?limit={}", userId, limit)}, "user_groups",
                    ReadUserGroup);
    }

    Reply<std::vector<GroupUser>> ListGroupUsersAsync(const SessionPtr& session, const std::string& groupId,
                                                      int limit) override {
        const std::string path = fmt::format("/group/{}/user?limit={}", UrlEscape(groupId), limit);
        return List(session, {"GET", path}, "group_users", ReadGroupUser);
    }

    // A long list takes several requests, run in turn: if one fails, the earlier kicks stand and
    // the later ones are not sent. An empty list sends none.
    Reply<> KickGroupUsersAsync(const SessionPtr& session, const std::string& groupId,
                                const Ids& userIds) override {
        return Command(session,
                       Spread({"POST", "/group/" + UrlEscape(groupId) + "/kick"}, "user_ids", userIds));
    }

    Reply<std::vector<ChannelMessage>> ListChannelMessagesAsync(const SessionPtr& session,
                                                                const std::string& channelId,
                                                                int limit) override {
        const std::string path =
            fmt::format("/channel/{}?limit={}&forward=false", UrlEscape(channelId), limit);
        return List(session, {"GET", path}, "messages", ReadMessage);
    }

    Reply<NotificationList> ListNotificationsAsync(const SessionPtr& session, int limit,
                                                   const std::string& cursor) override {
        const std::string from = cursor.empty() ? "" : "&cacheable_cursor=" + UrlEscape(cursor);
        const Request request{"GET", fmt::format("/notification?limit={}{}", limit, from)};
        return Call<NotificationList>(session, {request}, [](const json& reply) {
            return NotificationList{ReadList(reply, "notifications", ReadNotification),
                                    TextAt(reply, "cacheable_cursor")};
        });
    }

    Reply<> DeleteNotificationsAsync(const SessionPtr& session, const Ids& ids) override {
        return Command(session, Spread({"DELETE", "/notification"}, "ids", ids));
    }

private:
    // Goes straight to SendLogin, having no session to prepare. A token that yields no user id is
    // treated as a malformed reply, so no session without one comes from here.
    Reply<SessionPtr> LogIn(const Request& login, const Request& loginAgain) {
        const Promise<SessionPtr> promise;
        api_.SendLogin(
            login, [=, flight = std::make_shared<InFlight>()](std::exception_ptr error, const json& reply) {
                Settle(promise, std::move(error), [&] {
                    auto session = std::make_shared<TokenSession>(TextAt(reply, "token"),
                                                                  TextAt(reply, "refresh_token"), loginAgain);
                    if (session->UserId().empty()) throw MalformedJson("the reply holds no readable token");
                    return session;
                });
            });
        return promise.GetReply();
    }

    // Prepare comes first, and its error goes into Continue, which then answers without sending
    // anything. `read` is meant for the joined reply, not for each single one.
    template <class T>
    Reply<T> Call(const SessionPtr& session, Requests requests, std::function<T(const json&)> read) {
        const Promise<T> promise;
        const auto batch = std::make_shared<Batch>(
            api_, session, std::move(requests), [=](std::exception_ptr error, const json& reply) {
                Settle(promise, std::move(error), [&] { return read(reply); });
            });
        api_.Prepare(session, [batch](std::exception_ptr error) { batch->Continue(std::move(error)); });
        return promise.GetReply();
    }

    // Item follows from the reader: ReadFriend makes this a list of Friend. Only the pointer `key`
    // is kept until the reply comes, so it must be a string literal or live as long.
    template <class Item>
    Reply<std::vector<Item>> List(const SessionPtr& session, const Request& request, const char* key,
                                  Item (*read)(const json&)) {
        return Call<std::vector<Item>>(session, {request},
                                       [=](const json& reply) { return ReadList(reply, key, read); });
    }

    Reply<> Command(const SessionPtr& session, Requests requests) {
        return Call<void>(session, std::move(requests), nullptr);
    }

    Api api_;
};

}  // namespace

// Each client gets an Api of its own, made from the address and this backend's network and clock.
std::unique_ptr<Client> NakamaBackend::NewClient(const ServerAddress& address) {
    return std::make_unique<NakamaClient>(Api(network_.GetTransport(), clock_, address));
}

}  // namespace dizava::nakama
