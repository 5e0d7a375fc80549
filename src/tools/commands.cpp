#include "tools/commands.hpp"

#include "tools/command_tables.hpp"

namespace dizava::tools {
namespace {

void CheckArgument(const Parameter& parameter, const std::string& argument) {
    const bool isLeftOut = argument.empty() && parameter.initialValue.empty();
    if (parameter.kind == Parameter::Kind::Number && !isLeftOut && !ParseInt(argument))
        throw std::runtime_error(parameter.name + " must be a whole number");
}

}  // namespace

Arguments Command::InitialArguments() const {
    Arguments arguments;
    for (const Parameter& parameter : parameters) arguments.push_back(parameter.initialValue);
    return arguments;
}

void Command::Start(Toolbox& tools, const std::string& selection, const Arguments& arguments) const {
    tools.bench.Attempt([&] {
        for (size_t i = 0; i < parameters.size(); ++i) CheckArgument(parameters[i], arguments.at(i));
        tools.Select(selection);
        start(tools, arguments);
    });
}

const std::vector<CommandGroup>& CommandGroups() {
    static const std::vector<CommandGroup> groups = {
        {"Layout", LayoutCommands()},           {"Validator", ValidatorCommands()},
        {"Importer", ImporterCommands()},       {"Word lists", WordListCommands()},
        {"Preparation", PreparationCommands()}, {"Batches", BatchCommands()}};
    return groups;
}

}  // namespace dizava::tools
