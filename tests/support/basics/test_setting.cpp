/*
 * Reads a number from the environment with std::stoi, which throws when the text has none.
 */
#include "support/basics/test_setting.hpp"

#include <cstdlib>
#include <string>

namespace dizava {

int TestSetting(const char* name, int usual) {
    const char* given = std::getenv((std::string("DIZAVA_TEST_") + name).c_str());
    return given ? std::stoi(given) : usual;
}

}  // namespace dizava
