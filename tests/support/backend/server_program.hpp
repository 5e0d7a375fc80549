#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace dizava {

/// dizava-server, from beside the running program, as a process of its own on a free port; it is killed
/// without warning when this is destroyed.
class ServerProgram {
public:
    static constexpr const char* serverKey = "secret";

    /// With `options` added to its command line. Throws when it does not start.
    explicit ServerProgram(const std::filesystem::path& data, const std::vector<std::string>& options = {});
    ~ServerProgram();
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    pid_t process = 0;
    int port = 0;
    /// Of network time.
    int timePort = 0;

private:
    void Kill() const;

    /// Kept open, since the server may write more.
    int output_ = -1;
};

}  // namespace dizava
