/*
 * Turns a command line into game options and runs the program with them. Settings start from the
 * environment, and the --set assignments go on top once parsing is done. Errors from parsing, from
 * the settings and from the run itself all end in the same handlers.
 */
#include "app/command_line.hpp"

#include <CLI/CLI.hpp>
#include <random>

#include "base/files.hpp"
#include "base/log.hpp"
#include "base/text.hpp"

namespace dizava {
namespace {

Vec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const auto side = [&](size_t index) {
        // Anything but two sides counts as 0 and so fails the range check: "540x960" gives {540,
        // 960}, while "540" and "80x960" throw.
        const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < 90 || pixels > 8192)
            throw std::invalid_argument("--size takes WIDTHxHEIGHT, each from 90 to 8192");
        return static_cast<float>(pixels);
    };
    return {side(0), side(1)};
}

}  // namespace

int RunProgram(int argc, char** argv, const ProgramInfo& program,
               const std::function<int(const CommandLine&)>& run) {
    // Stands outside the try block because both handlers still use it.
    CLI::App parser(program.description, std::filesystem::path(argv[0]).filename());
    try {
        CommandLine line{.options = {DefaultDataFolder(), Settings::FromEnvironment(),
                                     program.unattended ? 1 : std::random_device()(), program.unattended}};
        std::vector<std::string> assignments;
        parser.add_option("--data-dir", line.options.dataFolder, "Where the player's data is kept")
            ->type_name("DIR")
            ->required(program.unattended);
        parser.add_option("--seed", line.options.seed, "The seed of the game's random numbers");
        parser.add_option_function<std::string>(
            "--size", [&](const auto& text) { line.windowSize = ParseSize(text); },
            "The window, as in 540x960");
        parser.add_option("--set", assignments, "Overrides a setting")->type_name("NAME=VALUE");
        for (const ExtraOption& extra : program.extras)
            parser.add_option_function<std::string>(extra.name, extra.apply, extra.help);
        parser.footer(line.options.settings.Describe());

        parser.parse(argc, argv);
        // Applied in the order given, so a later assignment to the same name comes last.
        for (const std::string& assignment : assignments) line.options.settings.Set(assignment);
        return run(line);
    } catch (const CLI::Success& done) {
        // --help arrives here as an exception. CLI::Success is itself a std::exception, so this
        // handler must precede the general one, which would report it as a failure.
        return parser.exit(done);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        return 1;
    }
}

}  // namespace dizava
