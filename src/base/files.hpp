#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dizava {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class FileAccess { Everyone, OwnerOnly };

/// Writes beside `path`, syncs and renames, so that the file is always either the old or the new one, whole.
/// Throws std::system_error and leaves the old file when that fails.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileAccess access = FileAccess::Everyone);

/// Syncs `temporary` and renames it to `path`, the same way. Throws std::system_error and leaves the old file
/// when that fails.
void MoveFileIntoPlace(const std::filesystem::path& temporary, const std::filesystem::path& path);

/// The built assets, found beside the folder of the running program.
std::filesystem::path AssetsFolder();

/// Where the player's data lives unless a program is told otherwise.
std::filesystem::path DefaultDataFolder();

}  // namespace dizava
