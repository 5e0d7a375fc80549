/*
 * Floods a local server with sockets and half-sent requests five times, and reports the slowest
 * health check and how far the server's memory grew between the floods. The logins come first,
 * because sockets and bodies both carry the tokens they give. Each flood opens its connections,
 * measures while they are held, drops them and waits before it reads the memory again. A failed
 * login, health check or socket throws, so that neither figure is reported.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "base/encoding.hpp"
#include "base/files.hpp"
#include "figures.hpp"
#include "support/backend/server_program.hpp"
#include "support/basics/folders.hpp"
#include "support/basics/tcp.hpp"

namespace dizava::bench {
namespace {

// The kernel writes this line in kB: "VmRSS:   204800 kB" gives 200, since `stod` skips the blanks
// and stops at the unit. A process without a readable status counts as 0.
double ResidentMegabytesOf(pid_t process) {
    const std::string status = ReadFile(fmt::format("/proc/{}/status", process)).value_or("");
    const size_t line = status.find("VmRSS:");
    return line == std::string::npos ? 0 : std::stod(status.substr(line + 6)) / 1024;
}

/// The whole answer of a request that closes its connection.
std::string Ask(int port, const std::string& request) {
    Tcp connection(Tcp::ConnectTo(port));
    connection.Write(request);
    return connection.Finish();
}

// The server key goes in as a Basic user name with an empty password, hence the colon after it.
// The same number logs in as the same device again.
std::string LogIn(int port, int player) {
    const std::string body = fmt::format(R"({{"id":"bench-device-{:06}"}})", player);
    const std::string answer =
        Ask(port, fmt::format("POST /v2/account/authenticate/device?create=true HTTP/1.1\r\nHost: a\r\n"
                              "Authorization: Basic {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                              ToBase64(std::string(ServerProgram::serverKey) + ":"), body.size(), body));
    // The body starts four characters on, after the blank line that ends the headers.
    const size_t start = answer.find("\r\n\r\n");
    if (!answer.starts_with("HTTP/1.1 200") || start == std::string::npos)
        throw std::runtime_error("a login failed: " + answer.substr(0, answer.find("\r\n")));
    return nlohmann::json::parse(answer.substr(start + 4)).at("token");
}

// The time includes making the connection, so a server that is slow to accept shows here too.
double HealthCheckSeconds(int port) {
    const double start = NowSeconds();
    if (!Ask(port, "GET /healthcheck HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n")
             .starts_with("HTTP/1.1 200"))
        throw std::runtime_error("the health check failed in the crowd");
    return NowSeconds() - start;
}

/// Each of a hundred loopback addresses, in turn.
std::string Address(size_t connection) {
    // Connection 250 gets 127.0.3.51. Addresses repeat after 20,000, more than the 18,000
    // connections of a full crowd.
    return fmt::format("127.0.{}.{}", 1 + connection / 100 % 200, 1 + connection % 100);
}

}  // namespace

void MeasureCrowd() {
    // The crowd of the figure, or as much of it as this process may hold.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    // Sets 200 descriptors aside for other uses, then shares the rest at one socket to eight
    // bodies. A limit of 4,096 leaves 3,896: 432 sockets and 3,464 bodies. The full crowd needs a
    // limit of 18,200.
    const size_t room = limit.rlim_cur > 2200 ? limit.rlim_cur - 200 : 2000;
    const size_t sockets = std::min<size_t>(2000, room / 9), bodies = std::min<size_t>(16000, room - sockets);

    const TempFolder data;
    const ServerProgram server(data.Path());
    // For 2,000 sockets this makes 251 tokens; the one extra covers a count that eight does not
    // divide.
    std::vector<std::string> tokens;
    // A player holds eight sockets at most.
    for (size_t player = 0; player < sockets / 8 + 1; ++player)
        tokens.push_back(LogIn(server.port, static_cast<int>(player)));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double start = ResidentMegabytesOf(server.process);

    double slowest = 0, held = 0;
    std::vector<double> after;
    for (int flood = 0; flood < 5; ++flood) {
        std::vector<std::unique_ptr<Tcp>> crowd;
        for (size_t socket = 0; socket < sockets; ++socket) {
            crowd.push_back(std::make_unique<Tcp>(Tcp::ConnectTo(server.port, Address(socket).c_str())));
            crowd.back()->Write(fmt::format(
                "GET /ws?token={} HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n",
                tokens[socket / 8]));
            if (!crowd.back()->Read().starts_with("HTTP/1.1 101"))
                throw std::runtime_error("a socket was refused");
        }
        for (size_t body = 0; body < bodies; ++body) {
            crowd.push_back(
                std::make_unique<Tcp>(Tcp::ConnectTo(server.port, Address(sockets + body).c_str())));
            // Promises 262,000 bytes and sends 1,000, so the server is left holding a request that
            // does not end.
            crowd.back()->Write(
                fmt::format("POST /v2/rpc/none HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer {}\r\n"
                            "Content-Length: 262000\r\n\r\n{}",
                            tokens[body % tokens.size()], std::string(1000, 'x')));
            if (body % 2000 == 0) slowest = std::max(slowest, HealthCheckSeconds(server.port));
        }
        // Read before anything is closed, so this is memory with the whole crowd connected.
        held = std::max(held, ResidentMegabytesOf(server.process));
        for (int check = 0; check < 10; ++check) slowest = std::max(slowest, HealthCheckSeconds(server.port));
        // Numbers from 1,048,576 up lie beyond the players made above, so each flood logs in a new
        // one.
        LogIn(server.port, (1 << 20) + flood);
        // Closes every connection of this flood; the memory read after the wait is what the server
        // kept.
        crowd.clear();
        // The server gives back what it can every five seconds.
        std::this_thread::sleep_for(std::chrono::seconds(12));
        after.push_back(ResidentMegabytesOf(server.process));
    }

    // Growth that goes on with every flood raises the later maximum, while what the first two
    // floods leave behind is already in the earlier one. 84 MB and then 86 MB gives 1.02.
    const double early = std::max(after[0], after[1]),
                 late = *std::max_element(after.begin() + 2, after.end());
    Report("slowest health check in a crowd", slowest, 1, "s",
           fmt::format("{} sockets and {} slow bodies, five times; a new player logged in each time", sockets,
                       bodies));
    Report("server memory after floods 3 to 5", late / early, 1.1, "x",
           fmt::format("{:.1f} against {:.1f} MB after 1 and 2; {:.1f} MB before, {:.0f} MB in one", late,
                       early, start, held));
}

}  // namespace dizava::bench
