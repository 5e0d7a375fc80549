/*
 * Keeps the preferences as one JSON object in memory and saves it to a file in the background.
 * Setters change the object and wake a writer thread, which waits briefly and then writes the
 * whole object; Flush does the same at once on the caller's thread. Batches hold writes back until
 * the outermost one ends, so that related changes reach the file together. The public methods only
 * choose the types and fallbacks, and Store does the rest.
 */
#include "platform/desktop/file_preferences.hpp"

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "base/log.hpp"
#include "platform/desktop/preference_file.hpp"

namespace dizava {

using nlohmann::json;

// Setters, getters and batches belong to one thread; the writer thread only calls Flush. Where
// both locks are needed, fileMutex_ is taken before valuesMutex_, and turning that round could
// deadlock.
class FilePreferences::Store {
public:
    explicit Store(const std::filesystem::path& folder) : file_(folder), values_(file_.Load()) {}
    // Runs before the members are destroyed, so the last changes are written while the writer
    // thread still exists.
    ~Store() { Flush(); }

    /// Null when absent. Needs no lock, since only the calling thread changes the values.
    const json& Get(std::string_view key) const {
        static const json absent;
        const auto found = values_.find(key);
        return found == values_.end() ? absent : *found;
    }

    /// Null deletes.
    void Set(std::string_view key, json value) {
        const json& old = Get(key);
        // JSON holds 1 and 1.0 to be equal, but GetInt and GetFloat do not accept each other's
        // kind, so a change of kind must be stored. Deleting an absent key ends here too, with no
        // write.
        if (old == value && old.is_number_float() == value.is_number_float()) return;
        // The writer thread may be turning the values into text at this moment, so changes need
        // the lock although reads on this thread do not.
        const std::lock_guard lock(valuesMutex_);
        if (value.is_null()) {
            values_.erase(key);
        } else {
            values_[key] = std::move(value);
        }
        unsaved_ = true;
        changed_.notify_one();
    }

    void Flush() {
        // Held for the whole write, so that an older text can never be saved over a newer one.
        const std::lock_guard lock(fileMutex_);
        const std::optional<std::string> text = TakeUnsaved();
        if (!text) return;
        try {
            file_.Save(*text);
            if (std::exchange(failing_, false)) LogInfo("The preferences are being saved again");
        } catch (const std::system_error& error) {
            // Only the first failure in a row is logged. Marking the values unsaved again makes
            // the writer retry about half a second later.
            if (!std::exchange(failing_, true))
                LogError("Preferences not saved, will retry: {}", error.what());
            const std::lock_guard valuesLock(valuesMutex_);
            unsaved_ = true;
            changed_.notify_one();
        }
    }

    void BeginBatch() {
        const std::lock_guard lock(valuesMutex_);
        ++openBatches_;
    }

    void EndBatch() {
        std::unique_lock lock(valuesMutex_);
        // With two batches open, the first end only lowers the count to 1. The last end writes
        // only if a flush was held back meanwhile; otherwise the writer saves in its own time.
        if (--openBatches_ > 0 || !std::exchange(flushDeferred_, false)) return;
        // Flush takes valuesMutex_ itself, and this mutex cannot be locked twice by one thread.
        lock.unlock();
        Flush();
    }

private:
    std::optional<std::string> TakeUnsaved() {
        const std::lock_guard lock(valuesMutex_);
        if (openBatches_ > 0) {
            // unsaved_ stays set, so nothing is lost: EndBatch makes up for the write.
            flushDeferred_ = true;
            return std::nullopt;
        }
        // Cleared before the write, so a change made while the file is being written sets it again
        // and gets a write of its own.
        if (!std::exchange(unsaved_, false)) return std::nullopt;
        // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
        return values_.dump(1, ' ', false, json::error_handler_t::replace) + '\n';
    }

    /// Waits for a change and then a little longer, so that a burst of changes is one write.
    bool WaitUntilDue(const std::stop_token& stop) {
        std::unique_lock lock(valuesMutex_);
        changed_.wait(lock, stop, [this] { return unsaved_; });
        // The condition is never true, so this lasts the full 500 ms unless a stop is requested;
        // further changes do not prolong it.
        changed_.wait_for(lock, stop, std::chrono::milliseconds(500), [] { return false; });
        return !stop.stop_requested();
    }

    std::mutex fileMutex_;
    PreferenceFile file_;
    bool failing_ = false;

    /// Never held across a write.
    std::mutex valuesMutex_;
    json values_;
    bool unsaved_ = false;
    int openBatches_ = 0;
    bool flushDeferred_ = false;
    std::condition_variable_any changed_;

    // Must stay the last member: the thread starts once all it uses exists, and is stopped and
    // joined before any of it is destroyed.
    std::jthread writer_{[this](const std::stop_token& stop) {
        while (WaitUntilDue(stop)) Flush();
    }};
};

FilePreferences::FilePreferences(std::filesystem::path dataFolder)
    : store_(std::make_unique<Store>(dataFolder)) {}

FilePreferences::~FilePreferences() = default;

bool FilePreferences::HasKey(std::string_view key) const {
    return !store_->Get(key).is_null();
}

int FilePreferences::GetInt(std::string_view key, int fallback) const {
    const json& value = store_->Get(key);
    // A stored 3000000000 does not survive the cast to int, so the comparison fails and the
    // fallback is given. Floats are refused, even 2.0.
    const bool fits = value.is_number_integer() && value.get<double>() == value.get<int>();
    return fits ? value.get<int>() : fallback;
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
    const json& value = store_->Get(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    const json& value = store_->Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void FilePreferences::SetInt(std::string_view key, int value) {
    store_->Set(key, value);
}

void FilePreferences::SetFloat(std::string_view key, float value) {
    store_->Set(key, value);
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
    store_->Set(key, value);
}

void FilePreferences::DeleteKey(std::string_view key) {
    store_->Set(key, nullptr);
}

void FilePreferences::BeginBatch() {
    store_->BeginBatch();
}

void FilePreferences::EndBatch() {
    store_->EndBatch();
}

void FilePreferences::Flush() {
    store_->Flush();
}

}  // namespace dizava
