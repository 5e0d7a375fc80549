#pragma once

#include "tools/core/word_lists.hpp"

namespace dizava::tools {

/// The level's name without the blank and the digit at its end.
std::string SectionTitle(const Puzzle& record);

/// Where the names, keys and colours of the levels break the pattern of cities and sections. With
/// `logsValues`, the values that differ are logged.
Words MetaDataFindings(const Records& levels, bool logsValues = true);

}  // namespace dizava::tools
