#pragma once

#include <filesystem>
#include <memory>

#include "platform/preferences.hpp"

namespace dizava {

/// The preference store as one flat JSON object in the data folder. A thread of its own writes what nobody
/// flushes, and tries again after a failed write.
class FilePreferences final : public Preferences {
public:
    /// Throws when the folder cannot be used or another game is running on it.
    explicit FilePreferences(std::filesystem::path dataFolder);
    ~FilePreferences() override;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;

    void Flush() override;

private:
    void BeginBatch() override;
    void EndBatch() override;

    class Store;
    std::unique_ptr<Store> store_;
};

}  // namespace dizava
