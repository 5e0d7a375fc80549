#pragma once

#include "base/text.hpp"
#include "tools/commands.hpp"
#include "tools/toolbox.hpp"

namespace dizava::tools {

using Commands = std::vector<Command>;

// level_commands.cpp
Commands LayoutCommands();
Commands ValidatorCommands();
Commands ImporterCommands();

// list_commands.cpp
Commands WordListCommands();
Commands PreparationCommands();
Commands BatchCommands();

/// For an argument of the kind Number, which has been checked.
inline int NumberIn(const std::string& argument) {
    return *ParseInt(argument);
}

/// Starts an operation of one tool, passing it the command's arguments in order.
template <class Tool, class Result, class... Texts>
auto Call(Tool Toolbox::* tool, Result (Tool::*operation)(Texts...)) {
    return [=](Toolbox& tools, const Arguments& arguments) {
        [&]<size_t... i>(std::index_sequence<i...>) {
            if constexpr (std::is_void_v<Result>)
                (tools.*tool.*operation)(arguments.at(i)...);
            else
                tools.bench.Start((tools.*tool.*operation)(arguments.at(i)...));
        }(std::index_sequence_for<Texts...>());
    };
}

}  // namespace dizava::tools
