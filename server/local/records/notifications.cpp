/*
 * Stores notifications, sends them to connected players and lists them from a cursor. The cursor
 * holds the position of the last one given, under a name that includes the user's id.
 */
#include "local/records/notifications.hpp"

#include "base/encoding.hpp"

namespace dizava::server {

void Notify(World& world, const Notification& notification) {
    // Names follow the order of the struct's members, so reordering those changes what is stored
    // here.
    const auto& [userId, subject, content, code, senderId, persistent] = notification;
    // The content becomes text, since the database binds no JSON objects.
    const json shape{
        {"id", NewUuid()},       {"subject", subject},         {"content", DumpJson(content)}, {"code", code},
        {"sender_id", senderId}, {"create_time", world.Now()}, {"persistent", persistent}};
    if (persistent)
        world.db.Run("INSERT INTO notifications VALUES (NULL, ?, ?, ?, ?, ?, ?, ?)", shape["id"], userId,
                     subject, shape["content"], code, senderId, shape["create_time"]);
    // Deferred so that a player does not hear of something that is then rolled back.
    world.db.AfterCommit([&world, userId, shape] {
        world.hub.SendToPlayer(userId, {{"notifications", {{"notifications", json::array({shape})}}}});
    });
}

json ListNotifications(World& world, const std::string& userId, int limit, const std::string& cursor) {
    // A device keeps its cursor when it changes account or server; another's cursor means "from the start".
    const std::string kind = "notifications/", scope = kind + userId;
    const std::string named = FromBase64Url(cursor).value_or("");
    int64_t position = named.starts_with(kind) && !named.starts_with(scope) ? 0 : ReadCursor(scope, cursor);
    // Positions come from AUTOINCREMENT and are not reused, so deleting the newest notification
    // cannot hide a later one behind an old cursor.
    json notifications = world.db.Rows(
        "SELECT position, id, subject, content, code, sender_id, create_time FROM notifications"
        " WHERE user_id = ? AND position > ? ORDER BY position LIMIT ?",
        userId, position, limit);
    for (json& notification : notifications) {
        // With no rows the position stays, and the cursor returned marks the same place.
        position = IntegerAt(notification, "position");
        notification.erase("position");
        notification["persistent"] = true;
    }
    return {{"notifications", notifications}, {"cacheable_cursor", MakeCursor(scope, position)}};
}

// Another player's id matches nothing and is ignored.
void DeleteNotification(World& world, const std::string& userId, const std::string& id) {
    world.db.Run("DELETE FROM notifications WHERE id = ? AND user_id = ?", id, userId);
}

}  // namespace dizava::server
