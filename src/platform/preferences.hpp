#pragma once

#include <string>
#include <string_view>

#include "platform/services.hpp"

namespace dizava {

/// The player's key-value store. A key that holds another type reads as the fallback. Main thread only.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    /// Stores everything now. Without it, values reach storage within a second.
    virtual void Flush() = 0;

private:
    friend class PreferenceBatch;
    /// Nothing is written while a batch is open; a flush asked for meanwhile happens when the last one ends.
    virtual void BeginBatch() = 0;
    virtual void EndBatch() = 0;
};

inline Preferences& Prefs() {
    return Service<Preferences>();
}

/// What is set while this lives reaches storage together or not at all.
class PreferenceBatch {
public:
    PreferenceBatch() { Prefs().BeginBatch(); }
    ~PreferenceBatch() { Prefs().EndBatch(); }
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;
};

}  // namespace dizava
