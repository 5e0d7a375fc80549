#pragma once

#include <string>

namespace dizava {

/// "Turkish" for "tr"; an unknown code comes back as it is.
std::string EnglishLanguageName(const std::string& code);

}  // namespace dizava
