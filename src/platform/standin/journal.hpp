#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace dizava {

/// Adds one JSON line to a file in the data folder. A file that has grown large becomes "<name>.old" first,
/// so two of them are the most that is kept. A failure is logged.
void AppendToJournal(const std::filesystem::path& file, const nlohmann::json& entry);

}  // namespace dizava
