#include "backend/raw.hpp"

#include <arpa/inet.h>
#include <unistd.h>

#include <csignal>

namespace dizava {
namespace {

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

Url LocalUrl(int port, const std::string& target) {
    return {.secure = false, .host = "127.0.0.1", .port = port, .target = target};
}

}  // namespace

HttpResult RawRequest(Network& network, int port, const std::string& method, const std::string& target,
                      const std::string& authorization, const std::string& body) {
    const Promise<HttpResult> promise;
    network.GetTransport().Send({method, LocalUrl(port, target), authorization, body},
                                [promise](const HttpResult& result) { promise.Resolve(result); });
    return promise.GetReply().Get();
}

RawSocket::RawSocket(Network& network, int port, const std::string& target) {
    const auto closed = [this](const std::string&, int refusal) {
        Change([&] {
            closed_ = true;
            if (refusal != 0) status = refusal;
        });
    };
    link_ = network.GetTransport().Open(
        LocalUrl(port, target), 30,
        {.opened = [this] { Change([&] { status = 101; }); },
         .received = [this](const std::string& text) { Change([&] { frames_.push_back(text); }); },
         .closed = closed});
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return status != 0 || closed_; });
}

RawSocket::~RawSocket() {
    link_->Close();
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return closed_; });
}

std::optional<std::string> RawSocket::Next() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(30), [&] { return closed_ || !frames_.empty(); });
    if (frames_.empty()) return closed_ ? std::nullopt : std::optional("{}");
    const std::string frame = frames_.front();
    frames_.pop_front();
    return frame;
}

void RawSocket::Change(const std::function<void()>& change) {
    const std::lock_guard lock(mutex_);
    change();
    changed_.notify_all();
}

int Tcp::ConnectTo(int port, const char* from) {
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in source = Loopback(0);
    inet_pton(AF_INET, from, &source.sin_addr);
    const sockaddr_in address = Loopback(port);
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect");
    return descriptor;
}

Tcp::~Tcp() {
    close(descriptor);
}

void Tcp::Write(std::string_view bytes) {
    send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Tcp::Read() {
    std::string bytes(16 << 10, '\0');
    bytes.resize(std::max<ssize_t>(0, recv(descriptor, bytes.data(), bytes.size(), 0)));
    return bytes;
}

std::string Tcp::Finish() {
    shutdown(descriptor, SHUT_WR);
    std::string all;
    for (std::string piece; !(piece = Read()).empty();) all += piece;
    return all;
}

FakeServer::FakeServer(std::function<void(Tcp&)> serve) : listening_(socket(AF_INET, SOCK_STREAM, 0)) {
    std::signal(SIGPIPE, SIG_IGN);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listening_.descriptor, generic, size) != 0 || listen(listening_.descriptor, 16) != 0)
        throw std::runtime_error("cannot listen");
    getsockname(listening_.descriptor, generic, &size);
    port = ntohs(address.sin_port);
    thread_ = std::thread([this, serve] {
        std::vector<std::jthread> connections;
        for (int accepted; (accepted = accept(listening_.descriptor, nullptr, nullptr)) >= 0;) {
            connections.emplace_back([accepted, &serve] {
                Tcp connection(accepted);
                serve(connection);
            });
        }
    });
}

FakeServer::~FakeServer() {
    shutdown(listening_.descriptor, SHUT_RDWR);
    thread_.join();
}

}  // namespace dizava
