#pragma once

#include <memory>
#include <string>

#include "platform/display.hpp"

namespace dizava {

/// A resizable window, smaller than `size` when the desktop is. Present never waits for the screen's refresh.
/// Throws when there is no desktop.
std::unique_ptr<Display> OpenWindow(Vec2 size, std::string title);

/// A display without input that draws nothing but screenshots. Needs no desktop.
std::unique_ptr<Display> OpenOffscreen(Vec2 size);

}  // namespace dizava
