#pragma once

#include <memory>

#include "platform/font.hpp"

namespace dizava {

/// The measures of Fonts/main.ttf. Throws when the file is missing.
std::unique_ptr<Font> OpenFont();

}  // namespace dizava
