/*
 * Stores groups and lists them, their users and a user's groups page by page. CreateGroup inserts
 * a bare row and lets UpdateGroup fill it, so both share one set of rules for names and absent
 * fields. The listings go through Listing, which handles the cursor and hands each row to a
 * function that looks up the full group or user.
 */
#include "local/records/groups.hpp"

#include <unicode/uchar.h>

#include "base/text.hpp"
#include "local/records/accounts.hpp"

namespace dizava::server {
namespace {

/// By Unicode's general rules and not the Turkish ones, as a real server's database usually does it.
std::string Folded(std::string_view name) {
    // Maps each code point to exactly one other. Stored names and search patterns both pass
    // through here, which is what makes them comparable.
    std::u32string letters = ToCodePoints(name);
    for (char32_t& letter : letters) letter = u_tolower(static_cast<UChar32>(letter));
    return ToUtf8(letters);
}

/// Runs a query whose last two parameters are its limit and offset, and shapes each row.
template <class Shape, class... Values>
json Listing(World& world, const char* key, const Paging& paging, Shape shape, Sql sql,
             const Values&... values) {
    const int64_t first = ReadCursor(key, paging.cursor);
    // One row more than asked for shows whether another page exists. With a limit of 100 and an
    // offset of 200, a 101st row is dropped and the cursor says 300; without it there is no
    // cursor.
    json rows = world.db.Rows(sql, values..., paging.limit + 1, first);
    json listing{{key, json::array()}};
    if (std::ssize(rows) > paging.limit) {
        rows.erase(paging.limit);
        listing["cursor"] = MakeCursor(key, first + paging.limit);
    }
    for (const json& row : rows) listing[key].push_back(shape(row));
    return listing;
}

}  // namespace

json CreateGroup(World& world, const std::string& leaderId, const json& fields) {
    Require(!TextAt(fields, "name").empty(), "expects group name not to be empty");
    RequirePlayer(world, leaderId);
    const std::string id = NewUuid();
    // The id serves as the name for a moment, as the column must be filled and unique. UpdateGroup
    // then sets the real one, and throws if it is taken, so the caller's transaction has to undo
    // these inserts.
    world.db.Run("INSERT INTO groups VALUES (?1, ?2, ?1, '', 'en', '{}', '', 0, 100, ?3, ?3, '')", id,
                 leaderId, world.Now());
    world.db.Run("INSERT INTO members VALUES (NULL, ?, ?, 0)", id, leaderId);
    // Acts as the server, which passes the manager check whoever the leader is.
    UpdateGroup(world, serverId, id, fields);
    return FindGroup(world, id);
}

void UpdateGroup(World& world, const std::string& callerId, const std::string& id, const json& fields) {
    RequireManager(world, callerId, id);
    const std::string name = TextAt(fields, "name");
    // Leaves out the group itself, so that sending its present name again is no conflict. The
    // comparison heeds case, unlike the search in ListGroups.
    if (!world.db.Row("SELECT 1 FROM groups WHERE name = ? AND id != ?", name, id).is_null())
        throw Refusal(Code::AlreadyExists, "Group name is in use.", "group name in use");
    // nullif turns an empty text or a max_count of 0 into NULL, and coalesce then keeps the old
    // value. `open` has no nullif, because false is bound as 0 and must be stored.
    world.db.Run(
        "UPDATE groups SET name = coalesce(nullif(?, ''), name), folded_name = coalesce(nullif(?, ''), "
        "folded_name),"
        " creator_id = coalesce(nullif(?, ''), creator_id), lang_tag = coalesce(nullif(?, ''), lang_tag),"
        " description = coalesce(nullif(?, ''), description), avatar_url = coalesce(nullif(?, ''), "
        "avatar_url),"
        " open = coalesce(?, open), metadata = coalesce(?, metadata), max_count = coalesce(nullif(?, 0), "
        "max_count),"
        " update_time = ? WHERE id = ?",
        name, Folded(name), TextAt(fields, "creator_id"), TextAt(fields, "lang_tag"),
        TextAt(fields, "description"), TextAt(fields, "avatar_url"), FieldAt(fields, "open"),
        FieldAt(fields, "metadata"), IntegerAt(fields, "max_count"), world.Now(), id);
}

// The tables have no foreign keys, so members and messages must be deleted here by name.
void DeleteGroup(World& world, const std::string& id) {
    world.db.Run("DELETE FROM groups WHERE id = ?", id);
    world.db.Run("DELETE FROM members WHERE group_id = ?", id);
    world.db.Run("DELETE FROM messages WHERE group_id = ?", id);
}

json FindGroup(World& world, const std::string& id) {
    // States below 3 leave out join requests, so edge_count can be held against max_count.
    json group = world.db.Row(
        "SELECT *, (SELECT count(*) FROM members WHERE group_id = ?1 AND state < 3) AS edge_count"
        " FROM groups WHERE id = ?1",
        id);
    if (group.is_null()) return group;
    group.erase("folded_name");
    // SQLite stores the flag as an integer, while readers of the JSON get a boolean.
    group["open"] = group["open"] != 0;
    return group;
}

json ListGroups(World& world, const std::string& name, const Paging& paging) {
    Require(name.size() <= 512, "The name filter is too long.");
    // Drops leading blanks too: "%% Red%" becomes "Red%". A name of nothing but these gives an
    // empty pattern, which lists all groups.
    const std::string pattern = name.substr(std::min(name.find_first_not_of("% "), name.size()));
    const auto shape = [&](const json& row) { return FindGroup(world, TextAt(row, "id")); };
    // LIKE by itself ignores case only for ASCII letters, hence the folded column. A backslash
    // makes "%" or "_" literal, and the latest groups come first.
    return Listing(
        world, "groups", paging, shape,
        "SELECT id FROM groups WHERE folded_name LIKE ? ESCAPE '\\' ORDER BY rowid DESC LIMIT ? OFFSET ?",
        pattern.empty() ? "%" : Folded(pattern));
}

json ListUserGroups(World& world, const std::string& userId, const json& state, const Paging& paging) {
    const auto shape = [&](const json& row) {
        return json{{"group", FindGroup(world, TextAt(row, "group_id"))}, {"state", row["state"]}};
    };
    // A null state makes coalesce compare the column with itself, which lets every row through,
    // join requests included.
    return Listing(world, "user_groups", paging, shape,
                   "SELECT group_id, state FROM members WHERE user_id = ? AND state = coalesce(?, state)"
                   " ORDER BY state, position LIMIT ? OFFSET ?",
                   userId, state);
}

json ListGroupUsers(World& world, const std::string& groupId, const json& state, const Paging& paging) {
    const auto shape = [&](const json& row) {
        return json{{"user", FindUser(world, TextAt(row, "user_id"))}, {"state", row["state"]}};
    };
    return Listing(world, "group_users", paging, shape,
                   "SELECT user_id, state FROM members WHERE group_id = ? AND state = coalesce(?, state)"
                   " ORDER BY state, position LIMIT ? OFFSET ?",
                   groupId, state);
}

}  // namespace dizava::server
