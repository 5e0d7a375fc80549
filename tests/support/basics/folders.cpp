/*
 * Gives tests the source folder and temporary folders with unique names from mkdtemp.
 */
#include "support/basics/folders.hpp"

#include <cstdlib>
#include <system_error>

namespace dizava {

std::filesystem::path SourceFolder() {
    return SOURCE_FOLDER;
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "dizava-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace dizava
