#pragma once

#include <iosfwd>
#include <string>

namespace dizava {

class Driver;

/// Carries out one line of a script, writing what it prints to `out`. Throws when it cannot be carried out.
void RunCommand(Driver& driver, const std::string& line, std::ostream& out);

}  // namespace dizava
