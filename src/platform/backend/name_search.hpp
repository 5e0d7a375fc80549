#pragma once

#include <string>
#include <vector>

/// The server drops a pattern's leading "%" and does not fold case the Turkish way. So it is asked with
/// looser patterns, and what it finds is narrowed down here.
namespace dizava::nakama {

/// The patterns whose matches together hold every match of `wanted`.
std::vector<std::string> ServerPatterns(const std::string& wanted);
/// Whether the pieces between the "%" of `wanted` occur in `name` in order, ignoring case and the dot on an
/// i.
bool HasPieces(const std::string& name, const std::string& wanted);

}  // namespace dizava::nakama
