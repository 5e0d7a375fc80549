#pragma once

#include <optional>
#include <string>

#include "base/log.hpp"
#include "engine/component.hpp"

namespace dizava {

enum class StorageReadPermission { PublicRead = 2, OwnerRead = 1, NoRead = 0 };
enum class StorageWritePermission { OwnerWrite = 1, NoWrite = 0 };

/// A collection of JSON objects on the backend. Failures are logged, not thrown.
class JsonStorage : public Component {
public:
    /// What LoadDataJsonAsync gives when there is no such object.
    static constexpr std::string_view noData = "nodata";

    virtual std::string StorageCollection() const = 0;
    virtual StorageWritePermission WritePermission() const = 0;
    virtual StorageReadPermission ReadPermission() const = 0;

    /// Replaces whatever is stored.
    Task<bool> StoreDataAsync(std::string key, std::string data);
    /// Nothing when the read fails.
    Task<std::optional<std::string>> LoadDataJsonAsync(std::string userId, std::string key);

protected:
    /// For the log.
    virtual std::string RecordName() const = 0;
    static std::string OwnUserId();
};

/// The same for records of a type with `ToJson()` and a static `FromJson(text)`, whose errors pass to the
/// caller.
template <class T>
class DataStorage : public JsonStorage {
public:
    virtual std::string StorageKey(const T& data) const = 0;

    using JsonStorage::StoreDataAsync;
    Task<bool> StoreDataAsync(const T& data) { return StoreDataAsync(StorageKey(data), data.ToJson()); }

    /// Nothing when there is no such object, or the read fails.
    Task<std::optional<T>> LoadDataAsync(std::string key) {
        return LoadDataAsync(OwnUserId(), std::move(key));
    }
    Task<std::optional<T>> LoadDataAsync(std::string userId, std::string key) {
        const auto text = co_await LoadDataJsonAsync(userId, key);
        if (text && *text != noData) co_return T::FromJson(*text);
        LogInfo("Couldn't retrieve data with key {}", key);
        co_return std::nullopt;
    }

private:
    std::string RecordName() const override {
        const std::string qualified = TypeName(typeid(T));
        return qualified.substr(qualified.rfind(':') + 1);
    }
};

}  // namespace dizava
