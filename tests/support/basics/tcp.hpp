#pragma once

#include <functional>
#include <string>
#include <thread>

namespace dizava {

/// A blocking TCP connection on loopback.
class Tcp {
public:
    /// From `from`, one of the many addresses of loopback. A narrow one takes small segments into a small
    /// buffer, so that what it leaves unread soon waits at the sender.
    static int ConnectTo(int port, const char* from = "127.0.0.1", bool narrow = false);

    explicit Tcp(int descriptor) : descriptor(descriptor) {}
    ~Tcp();
    Tcp(const Tcp&) = delete;

    void Write(std::string_view bytes);
    /// Empty at the end.
    std::string Read();
    /// Sends no more, and gives all that comes until the other side closes.
    std::string Finish();

    const int descriptor;
};

/// Runs `serve` on a thread for each connection to a free loopback port. Its clients must go before it does.
class FakeServer {
public:
    explicit FakeServer(std::function<void(Tcp&)> serve);
    ~FakeServer();

    int port = 0;

private:
    Tcp listening_;
    std::thread thread_;
};

}  // namespace dizava
