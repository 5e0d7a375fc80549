#include "tools/command_line.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <list>
#include <random>

#include "base/files.hpp"
#include "base/log.hpp"
#include "tools/commands.hpp"
#include "tools/toolbox.hpp"

namespace dizava::tools {
namespace {

struct Options {
    ToolFolders folders{DefaultDataFolder(), AssetsFolder()};
    std::string selection;
    bool save = false, keepFindings = false;
};

struct Subcommand {
    const Command& command;
    CLI::App& parser;
    Arguments arguments;
};

void AddOptions(CLI::App& parser, Options& options) {
    parser.add_option("--levels", options.folders.levels,
                      "The folder of level records (default: the game's)");
    parser.add_option(
        "--records", options.selection,
        "The levels to work on, such as 1-9,12 (default: all); jobs for one record take the first");
    parser.add_option("--data-dir", options.folders.data, "The folder that file names are relative to")
        ->capture_default_str();
    parser.add_option("--assets", options.folders.assets, "The folder of built assets");
    parser.add_flag("--save", options.save,
                    "Store the changed records, unless the job fails or the validator finds faults in them");
    parser.add_flag("--keep-findings", options.keepFindings,
                    "With --save, store them even with the validator's findings");
}

/// A list, because the parser keeps the address of each argument.
std::list<Subcommand> AddSubcommands(CLI::App& parser, Options& options) {
    std::list<Subcommand> subcommands;
    for (const auto& [title, commands] : CommandGroups()) {
        for (const Command& command : commands) {
            CLI::App& own = *parser.add_subcommand(command.name, command.help)->group(title);
            Arguments& arguments =
                subcommands.emplace_back(Subcommand{command, own, command.InitialArguments()}).arguments;
            for (size_t i = 0; const Parameter& parameter : command.parameters)
                own.add_option(parameter.name + ",--" + parameter.name, arguments[i++])
                    ->capture_default_str();
            AddOptions(own, options);
        }
    }
    return subcommands;
}

void ReadLinesFromFiles(Subcommand& subcommand, Workbench& bench) {
    for (size_t i = 0; const Parameter& parameter : subcommand.command.parameters) {
        std::string& argument = subcommand.arguments[i++];
        if (parameter.kind == Parameter::Kind::Lines && !argument.empty())
            argument = JobFiles(bench).ReadRequiredLines(argument);
    }
}

int Run(Subcommand& subcommand, Toolbox& tools, const Options& options) {
    ReadLinesFromFiles(subcommand, tools.bench);
    subcommand.command.Start(tools, options.selection, subcommand.arguments);
    tools.bench.RunUntilIdle();
    if (tools.bench.HasFailed()) return 1;
    if (options.save) return tools.Save(options.keepFindings, "give --keep-findings").empty() ? 0 : 1;
    if (const size_t changed = tools.store.Changed().size())
        LogWarning("{} record(s) changed, but without --save nothing is stored", changed);
    return 0;
}

}  // namespace

int RunCommandLine(std::vector<std::string> arguments, const WindowOpener& openWindow) {
    CLI::App parser("The level tools. Without a subcommand, opens their window.", "dizava-tools");
    Options options;
    AddOptions(parser, options);
    parser.require_subcommand(0, 1);
    std::list<Subcommand> subcommands = AddSubcommands(parser, options);
    try {
        std::ranges::reverse(arguments);  // the parser takes them from the back
        parser.parse(arguments);
        if (options.folders.levels.empty()) options.folders.levels = options.folders.assets / "GameData";
        options.folders.assets = absolute(options.folders.assets);
        Toolbox tools(options.folders, std::random_device()());
        for (Subcommand& subcommand : subcommands)
            if (subcommand.parser.parsed()) return Run(subcommand, tools, options);
        openWindow(tools, options.selection);
        return 0;
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const std::exception& error) {
        WriteLog(LogLevel::Error, error.what());
        return dynamic_cast<const CLI::ParseError*>(&error) ? 2 : 1;
    }
}

}  // namespace dizava::tools
