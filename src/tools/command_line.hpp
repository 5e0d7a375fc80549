#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dizava::tools {

struct Toolbox;

using WindowOpener = std::function<void(Toolbox&, const std::string& selection)>;

/// Runs the subcommand in `arguments`, or the window when there is none, and gives the exit status:
/// 0, 1 after a failure or a finding, 2 for bad arguments.
int RunCommandLine(std::vector<std::string> arguments, const WindowOpener& openWindow);

}  // namespace dizava::tools
