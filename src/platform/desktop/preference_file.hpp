#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace dizava {

/// preferences.json and its previous good copy, in a folder that this process alone may use.
class PreferenceFile {
public:
    /// Throws when the folder cannot be made or another game holds it.
    explicit PreferenceFile(const std::filesystem::path& folder);
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    /// The stored object. An unreadable file is set aside and the previous copy takes its place.
    nlohmann::json Load();
    /// Throws std::system_error and leaves the old file whole when that fails.
    void Save(std::string_view text);

private:
    void KeepPreviousCopy();

    std::filesystem::path current_, previous_;
    int lock_ = -1;
    bool currentIsGood_ = false;
};

}  // namespace dizava
