#pragma once

#include <string>

namespace dizava::tools {

struct Toolbox;

/// Shows the tools until the window is closed. Throws when no window can be opened.
void RunToolsWindow(Toolbox& tools, const std::string& selection);

}  // namespace dizava::tools
