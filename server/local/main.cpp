/*
 * Runs the local backend as a command line program. main reads the options into ServerOptions,
 * settles those that depend on others, and serves until SIGINT or SIGTERM. The main thread only
 * waits for a signal while the server works; returning from ServeUntilStopped destroys the server
 * and the process ends with 0. An exception on the way gives a message and 1.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "local/server.hpp"
#include "platform/desktop/system_clock.hpp"

namespace {

using namespace dizava;

void DeclareOptions(CLI::App& app, server::ServerOptions& options, bool& allowTestProfiles) {
    const CLI::Range portRange(0, 65535);
    app.add_option("--data-dir", options.dataFolder, "Where the server keeps its data")->required();
    app.add_option("--port", options.port, "HTTP and socket port; 0 takes a free one")
        ->check(portRange)
        ->default_val(7350);
    app.add_option("--time-port", options.timePort, "UDP port of network time; the same number by default")
        ->check(portRange);
    app.add_option("--server-key", options.serverKey, "The key that games log in with; else DIR/server.key")
        ->envname("DIZAVA_SERVER_KEY");
    app.add_option("--listen", options.listenAddress, "Address to listen on; 0.0.0.0 lets other machines in")
        ->capture_default_str();
    app.add_flag("--allow-test-profiles", allowTestProfiles,
                 "Let anyone log in as any stand-in social profile, which has no password");
    app.add_option("--functions", options.functionsFolder, "Folder of the server functions");
    app.add_flag("--content-only", options.contentOnly,
                 "Serve the content, the health check and network time alone, beside a backend elsewhere");
}

/// Every connection takes a descriptor, and the usual soft limit is far below what a crowd of players needs.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    // A process may go up to its hard limit without privileges; on failure the old limit stays.
    setrlimit(RLIMIT_NOFILE, &limit);
}

void ServeUntilStopped(const server::ServerOptions& options) {
    // Blocked before the server's thread starts, so that only sigwait gets them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Before the server, because a listener without a set maximum derives it from the soft limit:
    // 1024 descriptors would leave 924 connections.
    RaiseDescriptorLimit();
    const SystemClock clock;
    const server::Server server(options, clock);
    // The ports are asked of the server, since 0 in the options lets the system choose.
    fmt::print("Listening on {}, port {}; network time on UDP port {}\n", options.listenAddress,
               server.Port(), server.TimePort());
    if (options.serverKey.empty() && !options.contentOnly)
        fmt::print("The server key is in {}\n", (options.dataFolder / "server.key").string());
    // Output to a pipe or file is buffered in full, and the wait below would hold these lines
    // back.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("The local backend and content host of Zidada Tarvisa Dizava.", "dizava-server");
    try {
        server::ServerOptions options;
        bool allowTestProfiles = false;
        DeclareOptions(app, options, allowTestProfiles);
        app.parse(argc, argv);
        if (allowTestProfiles) options.testProfiles = server::TestProfiles::Anywhere;
        // Only after parsing is the port known: `--port 7400` alone puts network time on UDP 7400.
        if (app.count("--time-port") == 0) options.timePort = options.port;
        ServeUntilStopped(options);
        return 0;
    } catch (const CLI::Success& help) {
        // Caught before std::exception, from which it also derives; otherwise `--help` would be
        // reported as an error and give 1.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "dizava-server: {}\n", error.what());
        return 1;
    }
}
