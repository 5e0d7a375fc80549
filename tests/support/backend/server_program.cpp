/*
 * Starts the dizava-server program that lies beside the running test as a child process, and kills
 * it in the end. The constructor returns only once the server's first line has told both ports, so
 * a caller can connect right away; otherwise it throws.
 */
#include "support/backend/server_program.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>

extern char** environ;

namespace dizava {

ServerProgram::ServerProgram(const std::filesystem::path& data, const std::vector<std::string>& options) {
    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("dizava-server").string();
    const std::string folder = data.string();
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error("no pipe for the server");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    // These pointers lead into `program`, `folder` and `options`, which have to live until
    // posix_spawn returns.
    std::vector<const char*> arguments{program.c_str(), "--data-dir", folder.c_str(), "--port", "0",
                                       "--server-key",  serverKey};
    for (const std::string& option : options) arguments.push_back(option.c_str());
    arguments.push_back(nullptr);
    const int failed = posix_spawn(&process, program.c_str(), &actions, nullptr,
                                   const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    // The parent's write end is closed by now, so a server that exits early ends the read below
    // instead of leaving it waiting.
    output_ = pipe[0];
    // Its first line tells the port.
    std::string line;
    for (char next = 0; line.size() < 200 && ::read(output_, &next, 1) == 1 && next != '\n';) line += next;
    if (failed == 0 && sscanf(line.c_str(), "Listening on 127.0.0.1, port %d; network time on UDP port %d",
                              &port, &timePort) == 2)
        return;
    // If the spawn failed there is no child, and `process` must not be used.
    if (failed == 0) Kill();
    ::close(output_);
    throw std::runtime_error("the server did not start");
}

ServerProgram::~ServerProgram() {
    Kill();
    ::close(output_);
}

void ServerProgram::Kill() const {
    kill(process, SIGKILL);
    // Collects the killed child, so that it does not stay behind as a zombie.
    waitpid(process, nullptr, 0);
}

}  // namespace dizava
