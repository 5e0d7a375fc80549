#pragma once

#include <optional>

#include "tools/core/word_lists.hpp"
#include "tools/layout/grid_checks.hpp"

namespace dizava::tools {

/// A record holding the most compact of a few crosswords of `words`, with `bonusWord` lying apart from it
/// unless that is empty. Nothing when none of them is small enough.
std::optional<Puzzle> LayOutTidily(const Words& words, const std::string& bonusWord, Random& random);

}  // namespace dizava::tools
