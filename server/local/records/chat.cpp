/*
 * Serves group chat over sockets and keeps its history in the messages table. HandleFrame finds
 * the handler for an envelope's kind and runs it in a transaction. Broadcasts and the answers made
 * by Frame wait for the commit, so nobody hears of a message that was not stored. Joining a
 * channel takes membership of the group, while sending and removing take a peer that has joined
 * the channel.
 */
#include "local/records/chat.hpp"

#include "local/records/groups.hpp"
#include "platform/backend_types.hpp"

namespace dizava::server {
namespace {

using nakama::MessageCode;

constexpr int groupChannel = 3;
/// A channel keeps as many of its newest messages as the game reads; older ones go. Of the notices of members
/// who come and go it keeps the newest few, so that what the members wrote stays among what the game reads.
constexpr int keptMessages = 100, keptNotices = 10;

json FromRow(json row) {
    row.erase("position");
    row["channel_id"] = ChannelIdOf(TextAt(row, "group_id"));
    // The creation time stands in for the update time; RemoveMessage puts the time of removal over
    // it.
    row["update_time"] = row["create_time"];
    row["persistent"] = true;
    return row;
}

void Broadcast(World& world, const json& message) {
    world.db.AfterCommit([&world, message] {
        world.hub.SendToChannel(TextAt(message, "group_id"), {{"channel_message", message}});
    });
}

/// One request on a socket.
struct Frame {
    void Answer(const char* kind, const json& answer) const {
        // Runs after the handler has returned and its Frame is gone, so the envelope owns copies
        // of the cid and the answer. Only the peer is held by reference and has to live until the
        // commit.
        world.db.AfterCommit(
            [&peer = peer, envelope = json{{"cid", cid}, {kind, answer}}] { Hub::Send(peer, envelope); });
    }

    void Acknowledge(json message) const {
        message.erase("sender_id");
        message.erase("content");
        Answer("channel_message_ack", message);
    }

    std::string JoinedGroup(const std::string& refusal) const {
        const std::string groupId = GroupIdOf(TextAt(body, "channel_id"));
        Require(!groupId.empty(), "Invalid channel identifier");
        Require(world.hub.HasJoined(peer, groupId), refusal);
        return groupId;
    }

    World& world;
    Peer& peer;
    const Player& player;
    const std::string& cid;
    const json& body;
};

void Ping(const Frame& frame) {
    frame.Answer("pong", json::object());
}

void Join(const Frame& frame) {
    Require(IntegerAt(frame.body, "type") == groupChannel,
            "Only group channels are served: Invalid channel target");
    const std::string groupId = ParseUuid(TextAt(frame.body, "target")).value_or("");
    Require(IsMember(frame.world, groupId, frame.player.id), "Group not found: Invalid channel target");
    frame.world.hub.Join(frame.peer, groupId, frame.cid);
}

void Leave(const Frame& frame) {
    frame.world.hub.Leave(frame.peer, GroupIdOf(TextAt(frame.body, "channel_id")));
    Hub::Send(frame.peer, {{"cid", frame.cid}});
}

void SendMessage(const Frame& frame) {
    const std::string content = TextAt(frame.body, "content");
    Require(IsJsonObject(content), "Message content must be a valid JSON object");
    const std::string groupId = frame.JoinedGroup("Must join channel before sending messages");
    frame.Acknowledge(PostMessage(frame.world, groupId, frame.player, MessageCode::Chat, content));
}

void RemoveMessage(const Frame& frame) {
    const std::string groupId = frame.JoinedGroup("Must join channel before removing messages");
    // The sender is part of the condition, so another member's message is refused just like a
    // missing one. RETURNING hands over the deleted row, whose message id tells the listeners what
    // to remove.
    const json row = frame.world.db.Row(
        "DELETE FROM messages WHERE message_id = ? AND group_id = ? AND sender_id = ? RETURNING *",
        TextAt(frame.body, "message_id"), groupId, frame.player.id);
    Require(!row.is_null(), "Could not find message to remove in channel history");
    json removal = FromRow(row);
    removal.update({{"code", MessageCode::Removed}, {"content", "{}"}, {"update_time", frame.world.Now()}});
    Broadcast(frame.world, removal);
    frame.Acknowledge(removal);
}

constexpr std::pair<const char*, void (*)(const Frame&)> frameKinds[] = {
    {"ping", Ping},
    {"channel_join", Join},
    {"channel_leave", Leave},
    {"channel_message_send", SendMessage},
    {"channel_message_remove", RemoveMessage},
};

}  // namespace

json PostMessage(World& world, const std::string& groupId, const Player& sender, int code,
                 const std::string& content) {
    // The NULL leaves the position to the database; trimming and listing both order by it.
    json message = FromRow(world.db.Row("INSERT INTO messages VALUES (NULL, ?, ?, ?, ?, ?, ?, ?) RETURNING *",
                                        NewUuid(), groupId, code, sender.id, sender.username,
                                        DumpJson(ParseJson(content)), world.Now()));
    message["content"] = content;
    // The subquery finds the newest notice that must go. With 12 notices, offset 10 is the
    // eleventh newest, and it and the older one are deleted. With 10 or fewer it gives NULL, the
    // comparison is not true and nothing goes.
    world.db.Run(
        "DELETE FROM messages WHERE group_id = ?1 AND code <> ?3 AND position <= "
        "(SELECT position FROM messages WHERE group_id = ?1 AND code <> ?3 ORDER BY position DESC LIMIT 1 "
        "OFFSET ?2)",
        groupId, keptNotices, MessageCode::Chat);
    // Runs after the notices are trimmed, so those just dropped take no place among the kept
    // messages.
    world.db.Run(
        "DELETE FROM messages WHERE group_id = ?1 AND position <= (SELECT position FROM messages "
        "WHERE group_id = ?1 ORDER BY position DESC LIMIT 1 OFFSET ?2)",
        groupId, keptMessages);
    Broadcast(world, message);
    return message;
}

json ListMessages(World& world, const std::string& userId, const std::string& channelId, int limit,
                  bool oldestFirst) {
    const std::string groupId = GroupIdOf(channelId);
    Require(!groupId.empty(), "Invalid channel ID.");
    Require(IsMember(world, groupId, userId), "Group not found.");
    const Sql query = oldestFirst
                          ? Sql("SELECT * FROM messages WHERE group_id = ? ORDER BY position LIMIT ?")
                          : Sql("SELECT * FROM messages WHERE group_id = ? ORDER BY position DESC LIMIT ?");
    json list{{"messages", json::array()}};
    for (const json& row : world.db.Rows(query, groupId, limit)) {
        list["messages"].push_back(FromRow(row));
        // Taken from the row itself, since FromRow drops the position from its copy. Each pass
        // overwrites the cursor, so it ends at the last message listed and is missing when there
        // are none.
        list["cacheable_cursor"] = MakeCursor(channelId, IntegerAt(row, "position"));
    }
    return list;
}

// An envelope has exactly one member besides an optional cid, which must be a string. One with cid
// "7" and a ping gives "ping"; two kinds, a cid alone or a numeric cid give an empty string, and
// HandleFrame then closes the peer.
std::string KindOf(const json& envelope) {
    if (!envelope.is_object()) return "";
    const auto cid = envelope.find("cid");
    const bool hasCid = cid != envelope.end();
    if ((hasCid && !cid->is_string()) || envelope.size() != (hasCid ? 2u : 1u)) return "";
    // The kind can stand on either side of the cid, so both places are tried.
    return envelope.begin().key() == "cid" ? std::next(envelope.begin()).key() : envelope.begin().key();
}

void HandleFrame(World& world, Peer& peer, const json& envelope) {
    const std::string kind = KindOf(envelope);
    const auto handler = std::ranges::find_if(frameKinds, [&](const auto& k) { return kind == k.first; });
    if (kind.empty() || handler == std::end(frameKinds)) return peer.Close();
    const std::string cid = TextAt(envelope, "cid");
    try {
        world.db.Transact(
            [&] { handler->second({world, peer, world.hub.PlayerOf(peer), cid, envelope.at(kind)}); });
    } catch (const MalformedJson&) {
        peer.Close();
    } catch (const std::exception& error) {
        // A Refusal's own code is not passed on: here each becomes InvalidArgument, and other
        // exceptions get 0.
        const int code = dynamic_cast<const Refusal*>(&error) ? static_cast<int>(Code::InvalidArgument) : 0;
        // Sent directly and not through Answer, because a failed transaction has no commit to wait
        // for.
        Hub::Send(peer, {{"cid", cid}, {"error", {{"code", code}, {"message", error.what()}}}});
    }
}

}  // namespace dizava::server
