/*
 * Keeps objects in the `objects` table, each found by collection, key and owner. A write looks up
 * the present object, checks the new value, both permissions and the expected version against it,
 * and only then replaces the row. A read goes through a list of ids and keeps what the caller may
 * see. Both share one lookup, which also checks the collection and key.
 */
#include "local/records/storage.hpp"

#include <set>

#include "base/encoding.hpp"

namespace dizava::server {
namespace {

constexpr int ownerMay = 1, everyoneMay = 2;

json FindObject(World& world, const json& id, const std::string& ownerId) {
    const std::string collection = TextAt(id, "collection"), key = TextAt(id, "key");
    Require(!collection.empty() && !key.empty() && collection.size() <= 128 && key.size() <= 128,
            "Invalid collection or key value supplied. They must be set.");
    return world.db.Row("SELECT * FROM objects WHERE collection = ? AND key = ? AND user_id = ?", collection,
                        key, ownerId);
}

// Permission 0 matches neither case, so such an object is read by the server alone.
bool MayRead(const json& object, const std::string& callerId) {
    const int64_t permission = IntegerAt(object, "permission_read");
    return callerId == serverId || permission == everyoneMay ||
           (permission == ownerMay && TextAt(object, "user_id") == callerId);
}

// An empty `expected` accepts anything, "*" demands that no object exists yet, and any other text
// must equal the stored version.
bool VersionFits(const json& stored, const std::string& expected) {
    return expected.empty() || (expected == "*" ? stored.is_null() : TextAt(stored, "version") == expected);
}

}  // namespace

json WriteObject(World& world, const std::string& callerId, const std::string& ownerId, const json& object) {
    const json stored = FindObject(world, object, ownerId);
    const std::string value = StoredObject(TextAt(object, "value"), "Value must be a JSON object.");
    const int64_t read = IntegerAt(object, "permission_read", ownerMay);
    const int64_t write = IntegerAt(object, "permission_write", ownerMay);
    Require(read >= 0 && read <= everyoneMay,
            "Invalid Read permission supplied. It must be either 0, 1 or 2.");
    Require(write >= 0 && write <= ownerMay, "Invalid Write permission supplied. It must be either 0 or 1.");
    // The stored permission decides, not the new one: after a write with permission 0, only the
    // server can write again. An object not stored yet passes by the default.
    Require(callerId == serverId || IntegerAt(stored, "permission_write", ownerMay) == ownerMay,
            "Storage write rejected - permission denied.");
    Require(VersionFits(stored, TextAt(object, "version")), "Storage write rejected - version check failed.");

    const std::string collection = TextAt(object, "collection"), key = TextAt(object, "key");
    const std::string version = ToHex(Md5(TextAt(object, "value")));
    // REPLACE drops the old row, so its create_time has to be carried over by hand.
    world.db.Run("REPLACE INTO objects VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", collection, key, ownerId, value,
                 version, read, write, IntegerAt(stored, "create_time", world.Now()), world.Now());
    return {{"collection", collection}, {"key", key}, {"version", version}, {"user_id", ownerId}};
}

json ReadObjects(World& world, const std::string& callerId, const json& ids) {
    json objects = json::array();
    std::set<std::tuple<std::string, std::string, std::string>> seen;
    for (const json& id : ids) {
        const std::string named = TextAt(id, "user_id");
        const std::string owner =
            named.empty() ? serverId
                          : RequireUuid(named, "Invalid user ID - make sure user ID is a valid UUID.");
        // An id given twice yields its object once, at its first place.
        if (!seen.emplace(TextAt(id, "collection"), TextAt(id, "key"), owner).second) continue;
        if (json object = FindObject(world, id, owner); !object.is_null() && MayRead(object, callerId))
            objects.push_back(std::move(object));
    }
    return objects;
}

}  // namespace dizava::server
