#include <cstdio>

#include "base/log.hpp"
#include "tools/command_line.hpp"
#include "tools/window/tools_window.hpp"

int main(int argc, char** argv) {
    using namespace dizava;
    // A job's log is its output, so only its complaints go to standard error.
    SetLogSink([](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) std::fflush(stdout);
        fmt::print(level == LogLevel::Info ? stdout : stderr, "{}\n", line);
    });
    return tools::RunCommandLine({argv + 1, argv + argc}, tools::RunToolsWindow);
}
