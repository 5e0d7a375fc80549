/*
 * Reads whole files, replaces files in one step and finds the program's folders. Descriptor closes
 * its file on every way out, exceptions included. Both writers keep the same order: sync the
 * contents, rename, then sync the folder. An error up to the rename goes to Fail, which removes
 * the temporary file and throws.
 */
#include "base/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <system_error>

namespace dizava {
namespace {

class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor from passing to programs this process executes.
    Descriptor(const std::filesystem::path& path, int flags, mode_t mode = 0)
        : value_(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~Descriptor() {
        if (IsOpen()) close(value_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return value_ >= 0; }
    operator int() const { return value_; }

private:
    int value_;
};

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        // A write may take only part: after 4 of 10 bytes, the loop goes on with the other 6. An
        // interrupted call is simply repeated.
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

[[noreturn]] void Fail(const std::filesystem::path& path, const std::filesystem::path& temporary) {
    // Saved first, since unlink may overwrite errno.
    const int error = errno;
    unlink(temporary.c_str());
    throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
}

/// The rename of `path` outlasts a power cut only once its folder is synced.
void SyncFolderOf(const std::filesystem::path& path) {
    // Made absolute because a bare file name has an empty parent path.
    const Descriptor folder(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) fsync(folder);
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) return std::nullopt;
    std::string bytes;
    // One buffer of the right size, where growing by doubles would allocate and copy up to twice the file.
    struct stat status{};
    // Only a regular file's size tells how much there is to read. Without it the string just grows
    // as needed.
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) bytes.reserve(status.st_size);
    std::array<char, 65536> buffer;
    // Zero means the end of the file and stops the loop; an error is negative, so it still enters
    // the body.
    while (const ssize_t count = read(file, buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(buffer.data(), count);
    }
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
    const std::string temporary = path.string() + ".tmp";
    unlink(temporary.c_str());  // one left by a crash may have other permissions
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL,
                          access == FileAccess::OwnerOnly ? 0600 : 0644);
    // Synced before the rename, or a power cut could leave the new name on incomplete contents.
    // Evaluation stops at the first failure, so errno still belongs to that step when Fail reads
    // it.
    if (!file.IsOpen() || !WriteAll(file, bytes) || fsync(file) != 0 ||
        rename(temporary.c_str(), path.c_str()) != 0)
        Fail(path, temporary);
    SyncFolderOf(path);
}

void MoveFileIntoPlace(const std::filesystem::path& temporary, const std::filesystem::path& path) {
    {
        const Descriptor file(temporary, O_RDONLY);
        if (!file.IsOpen() || fsync(file) != 0 || rename(temporary.c_str(), path.c_str()) != 0)
            Fail(path, temporary);
    }
    SyncFolderOf(path);
}

std::filesystem::path AssetsFolder() {
    // A program at /opt/game/bin/play finds /opt/game/assets.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

std::filesystem::path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset.
    if (data && *data) return std::filesystem::path(data) / "dizava";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/dizava";
}

}  // namespace dizava
