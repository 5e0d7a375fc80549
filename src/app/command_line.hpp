#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/platform_services.hpp"
#include "base/geometry.hpp"

namespace dizava {

/// A further "--name VALUE" that one program takes. `apply` throws for a bad value.
struct ExtraOption {
    std::string name, help;
    std::function<void(const std::string&)> apply;
};

struct ProgramInfo {
    std::string description;
    std::vector<ExtraOption> extras;
    /// A scripted program must be told its data folder, and its seed is fixed unless given.
    bool unattended = false;
};

struct CommandLine {
    GameOptions options;
    Vec2 windowSize{540, 960};
};

/// Reads the options that every program that runs the game shares, then calls `run`. Answers --help, turns
/// bad arguments and exceptions into one line on standard error, and gives the exit status.
int RunProgram(int argc, char** argv, const ProgramInfo& program,
               const std::function<int(const CommandLine&)>& run);

}  // namespace dizava
