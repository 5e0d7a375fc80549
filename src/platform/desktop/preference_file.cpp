/*
 * Keeps the preferences as a current file and a previous copy, under a folder lock held from
 * construction to destruction. Load tries the current file, then the previous copy, then settles
 * for an empty object. Save keeps the current file as the previous copy before replacing it, but
 * only once that file was read as an object or written here.
 */
#include "platform/desktop/preference_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "base/files.hpp"
#include "base/log.hpp"

namespace dizava {
namespace {

namespace fs = std::filesystem;

/// The lock is on the folder itself: that works when it is read-only, and ends with the process.
int LockFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure to create the folder counts only when it cannot be opened either, and is then
    // reported as the likelier cause.
    if (lock < 0) {
        throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                                "cannot use the data folder " + folder.string());
    }
    // Only a lock held elsewhere stops the game; where locking fails for another reason, it runs
    // without one.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw std::runtime_error("another game is already running on the data folder " + folder.string());
    }
    return lock;
}

void SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    // Earlier damaged files are kept: after ".damaged" come ".damaged-2" and ".damaged-3".
    for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.damaged-{}", file.string(), n);
    fs::rename(file, aside, error);
    LogError("{} is unreadable; {}", file.string(),
             error ? "it cannot be set aside: " + error.message() : "it is kept as " + aside.string());
}

std::optional<nlohmann::json> ReadOrSetAside(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) return std::nullopt;
    // Parsing without exceptions gives a discarded value for broken or empty text, which is no
    // object and so is set aside, as is valid JSON such as [].
    auto values = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
    if (values.is_object()) return values;
    SetAside(file);
    return std::nullopt;
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder)
    : current_(folder / "preferences.json"),
      previous_(folder / "preferences.json.previous"),
      lock_(LockFolder(folder)) {}

PreferenceFile::~PreferenceFile() {
    close(lock_);
}

nlohmann::json PreferenceFile::Load() {
    if (auto values = ReadOrSetAside(current_)) {
        currentIsGood_ = true;
        return std::move(*values);
    }
    // currentIsGood_ stays false here, so the next Save leaves this copy in place.
    if (auto values = ReadOrSetAside(previous_)) {
        LogWarning("Using the previous copy of the preferences, {}", previous_.string());
        return std::move(*values);
    }
    return nlohmann::json::object();
}

void PreferenceFile::Save(std::string_view text) {
    if (currentIsGood_) KeepPreviousCopy();
    WriteFileAtomically(current_, text, FileAccess::OwnerOnly);
    currentIsGood_ = true;
}

/// A second name for the file about to be replaced costs no write and no sync.
void PreferenceFile::KeepPreviousCopy() {
    const fs::path temporary = previous_.string() + ".tmp";
    std::error_code error;
    // A leftover from an interrupted run would make the hard link fail.
    fs::remove(temporary, error);
    fs::create_hard_link(current_, temporary, error);
    // Some file systems have no hard links. The copy overwrites `error`, so the rename follows if
    // either way worked.
    if (error) fs::copy_file(current_, temporary, error);
    if (!error) fs::rename(temporary, previous_, error);
}

}  // namespace dizava
