/*
 * Reads and writes single JSON objects on the backend under the current session. Subclasses supply
 * the collection, the permissions and the name for the log, and the typed DataStorage turns
 * records into text and back on top of these calls. Exceptions from the backend end here as a
 * logged warning and a plain result.
 */
#include "online/data_storage.hpp"

#include "online/nakama_session_manager.hpp"

namespace dizava {

std::string JsonStorage::OwnUserId() {
    return Online().UserId();
}

// Both strings are taken by value, so they stay alive while the coroutine is suspended.
Task<bool> JsonStorage::StoreDataAsync(std::string key, std::string data) {
    const nakama::StorageWrite object{StorageCollection(), key, data, static_cast<int>(ReadPermission()),
                                      static_cast<int>(WritePermission())};
    try {
        const auto acks = co_await Online().Client().WriteStorageObjectsAsync(Online().Session, {object});
        LogInfo("Successfully send {} data: {}", RecordName(), acks.size() == 1);
        co_return true;
    } catch (const std::exception& error) {
        LogWarning("An exception has occured while sending user data: {}", error.what());
        co_return false;
    }
}

Task<std::optional<std::string>> JsonStorage::LoadDataJsonAsync(std::string userId, std::string key) {
    const nakama::StorageObjectId id{StorageCollection(), key, userId};
    try {
        const auto objects = co_await Online().Client().ReadStorageObjectsAsync(Online().Session, {id});
        // One id was asked for, so the first object is the only one of interest.
        if (!objects.empty()) co_return objects.front().Value;
        LogInfo("No {} data in {}.{} found for this user", RecordName(), id.Collection, key);
        co_return std::string(noData);
    } catch (const std::exception& error) {
        LogWarning("An exception has occured while receiving user data: {}", error.what());
        co_return std::nullopt;
    }
}

}  // namespace dizava
