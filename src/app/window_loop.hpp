#pragma once

#include "app/command_line.hpp"

namespace dizava {

/// Runs the game in a window, sixty frames a second, until it quits. Gives the exit status.
int PlayInWindow(const CommandLine& line, const std::function<void()>& afterFrame = {});

}  // namespace dizava
