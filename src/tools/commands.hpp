#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dizava::tools {

struct Toolbox;

struct Parameter {
    enum class Kind {
        Text,
        Number,
        /// Typed into the window; on the command line, the name of the file that holds the lines.
        Lines
    };

    std::string name;
    std::string initialValue;
    Kind kind = Kind::Text;
};

/// One value for each parameter, in order.
using Arguments = std::vector<std::string>;

/// A job as the developer starts it: a subcommand, and a button of the window with its input fields.
struct Command {
    std::string name;
    std::string help;
    std::vector<Parameter> parameters;
    std::function<void(Toolbox&, const Arguments&)> start;
    /// The text of its button, where that is not its name.
    std::string caption;

    Arguments InitialArguments() const;
    /// Starts the job on the selected records; whatever goes wrong is a failure of the workbench.
    void Start(Toolbox& tools, const std::string& selection, const Arguments& arguments) const;
};

struct CommandGroup {
    std::string title;
    std::vector<Command> commands;
};

const std::vector<CommandGroup>& CommandGroups();

}  // namespace dizava::tools
