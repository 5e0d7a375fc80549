/*
 * Runs the game from a script on standard input. RunProgram reads the command line and calls back
 * with the result, which fills the driver's options; each input line then goes to RunCommand,
 * whose output goes to standard output.
 */
#include <iostream>

#include "app/command_line.hpp"
#include "support/driver/driver.hpp"
#include "support/driver/script.hpp"

namespace {

constexpr const char* description =
    "Runs the game without a window, on a virtual clock, by one command a line from standard input:\n"
    "  wait SECONDS, tap NAME-OR-TEXT, swipe WORD, type TEXT, back, pause, resume, net off, net on,\n"
    "  play LEVELS, solve, monkey STEPS, shot FILE.png, state";

}  // namespace

int main(int argc, char** argv) {
    using namespace dizava;
    DriverOptions options;
    // Refers to `options`, which therefore lives outside the callback that builds the driver from
    // it.
    const auto setStart = [&](const std::string& text) {
        const std::optional<DateTime> now = DateTime::Parse(text);
        if (!now) throw std::invalid_argument("--now takes a time such as 2026-03-05T12:00:00Z");
        options.now = *now;
    };
    const ProgramInfo program{
        .description = description,
        .extras = {{"--now", "The time at the start, as in 2026-03-05T12:00:00Z", setStart}},
        .unattended = true};
    return RunProgram(argc, argv, program, [&](const CommandLine& line) {
        options.dataFolder = line.options.dataFolder;
        options.seed = line.options.seed;
        options.settings = line.options.settings;
        options.size = line.windowSize;
        // The options must be complete by here, since the constructor already runs a frame.
        Driver driver(options);
        // Quitting is tested before reading, so no further line is taken from the input once the
        // game has asked to quit.
        for (std::string command; !driver.GetEngine().QuitRequested() && std::getline(std::cin, command);) {
            RunCommand(driver, command, std::cout);
        }
        return 0;
    });
}
