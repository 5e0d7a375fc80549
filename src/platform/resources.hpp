#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dizava {

/// The file of a built-in resource such as "Sounds/pop" with the ending ".ogg", when there is one. A name
/// never leads out of the assets, whoever supplied it.
std::optional<std::string> FindResource(std::string_view resource, std::string_view ending);

}  // namespace dizava
