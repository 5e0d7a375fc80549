/*
 * Joins a resource name and its ending to the assets folder, and answers only when a regular file
 * is there.
 */
#include "platform/resources.hpp"

#include "base/files.hpp"

namespace dizava {

std::optional<std::string> FindResource(std::string_view resource, std::string_view ending) {
    static const std::string folder = AssetsFolder().string() + '/';
    // A null character would end the path early at the system call, dropping the ending.
    if (resource.find("..") != std::string_view::npos || resource.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::string path = folder + std::string(resource) + std::string(ending);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return path;
}

}  // namespace dizava
