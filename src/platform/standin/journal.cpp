/*
 * Appends JSON entries to a file, one per line, and moves the file aside once it has reached 256
 * KiB.
 */
#include "platform/standin/journal.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "base/log.hpp"

namespace dizava {

void AppendToJournal(const std::filesystem::path& file, const nlohmann::json& entry) {
    constexpr uintmax_t largest = 256 * 1024;
    std::error_code error;
    // A missing file sets the error, which skips the rename. The size is checked before writing,
    // so the last entry may exceed the limit.
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size >= largest) std::filesystem::rename(file, file.string() + ".old", error);

    std::ofstream out(file, std::ios::app);
    out << entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    if (!out) LogWarning("Cannot write {}", file.string());
}

}  // namespace dizava
