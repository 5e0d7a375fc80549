#include "local/listener.hpp"

#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <map>
#include <thread>

#include "base/log.hpp"

namespace dizava::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;
using asio::use_awaitable;
using asio::ip::tcp;
using asio::ip::udp;
using boost::system::error_code;
using Message = http::request<http::string_body>;

constexpr size_t largestHeader = 64 << 10, largestBody = 256 << 10, largestFrame = 4096;
/// A peer this far behind has stopped reading.
constexpr size_t longestOutbox = 1024;
constexpr auto longestSilence = 60s;

struct SocketPeer final : Peer, std::enable_shared_from_this<SocketPeer> {
    SocketPeer(beast::tcp_stream stream, int& writers) : socket(std::move(stream)), writers(writers) {
        socket.next_layer().expires_never();
        socket.read_message_max(largestFrame);
        socket.auto_fragment(false);
        // A ping after 15 silent seconds, and the end after 15 more.
        socket.set_option(websocket::stream_base::timeout{10s, 30s, true});
    }

    void Send(std::string text) override {
        if (outbox.size() >= longestOutbox) return Close();
        outbox.push_back(std::move(text));
        Flush();
    }

    void Close() override { socket.next_layer().close(); }

    void Flush() {
        if (writing || outbox.empty() || !socket.is_open()) return;
        writing = true;
        ++writers;
        socket.async_write(asio::buffer(outbox.front()),
                           [self = shared_from_this()](error_code error, size_t) {
                               self->writing = false;
                               --self->writers;
                               self->outbox.pop_front();
                               error ? self->Close() : self->Flush();
                           });
    }

    websocket::stream<beast::tcp_stream, false> socket;
    int& writers;
    std::deque<std::string> outbox;
    bool writing = false;
};

class Crowd;

/// A connection's place among the listener's connections, from its acceptance to its end.
class Seat {
public:
    /// Waiting, as every new connection is.
    Seat(Crowd& crowd, const asio::ip::address& address, int descriptor);
    ~Seat();
    Seat(const Seat&) = delete;

    /// While it waits for a request, it may be shed to make room for another connection.
    void Wait();
    void StopWaiting();

private:
    friend class Crowd;
    void Leave();

    Crowd& crowd_;
    const asio::ip::address address_;
    const int descriptor_;
    std::optional<uint64_t> turn_;
    bool seated_ = true;
};

class Crowd {
public:
    Crowd(size_t most, size_t mostPerAddress) : most_(most), mostPerAddress_(mostPerAddress) {}

    /// Sheds a waiting connection when one more from `address` would be too many; false when none waits.
    bool MakeRoom(const asio::ip::address& address) {
        if (const auto count = perAddress_.find(address);
            count != perAddress_.end() && count->second >= mostPerAddress_) {
            const auto waiting = waitingFrom_.find(address);
            if (waiting == waitingFrom_.end()) return false;
            Shed(*waiting->second.begin()->second);
        }
        if (seated_ < most_) return true;
        if (waiting_.empty()) return false;
        Shed(*waiting_.begin()->second);
        return true;
    }

private:
    friend class Seat;

    void Sit(Seat& seat) {
        ++seated_;
        ++perAddress_[seat.address_];
    }
    void Leave(Seat& seat) {
        --seated_;
        if (--perAddress_[seat.address_] == 0) perAddress_.erase(seat.address_);
    }
    void Wait(Seat& seat) {
        seat.turn_ = ++turns_;
        waiting_.emplace(*seat.turn_, &seat);
        waitingFrom_[seat.address_].emplace(*seat.turn_, &seat);
    }
    void StopWaiting(Seat& seat) {
        const uint64_t turn = *std::exchange(seat.turn_, std::nullopt);
        waiting_.erase(turn);
        const auto from = waitingFrom_.find(seat.address_);
        from->second.erase(turn);
        if (from->second.empty()) waitingFrom_.erase(from);
    }
    /// Its coroutine ends when it next reads, and the descriptor goes with it.
    void Shed(Seat& seat) {
        seat.StopWaiting();
        seat.Leave();
        ::shutdown(seat.descriptor_, SHUT_RDWR);
    }

    const size_t most_, mostPerAddress_;
    size_t seated_ = 0;
    std::map<asio::ip::address, size_t> perAddress_;
    /// By the order in which they began to wait.
    std::map<uint64_t, Seat*> waiting_;
    std::map<asio::ip::address, std::map<uint64_t, Seat*>> waitingFrom_;
    uint64_t turns_ = 0;
};

Seat::Seat(Crowd& crowd, const asio::ip::address& address, int descriptor)
    : crowd_(crowd), address_(address), descriptor_(descriptor) {
    crowd_.Sit(*this);
    Wait();
}

Seat::~Seat() {
    StopWaiting();
    Leave();
}

void Seat::Wait() {
    if (seated_ && !turn_) crowd_.Wait(*this);
}

void Seat::StopWaiting() {
    if (turn_) crowd_.StopWaiting(*this);
}

void Seat::Leave() {
    if (std::exchange(seated_, false)) crowd_.Leave(*this);
}

using SeatPtr = std::unique_ptr<Seat>;

/// What the rest of the server needs besides the connections: the database, the functions, content files.
constexpr size_t reservedDescriptors = 100;

size_t MostConnections(size_t most) {
    if (most > 0) return most;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const auto descriptors = static_cast<size_t>(limit.rlim_cur);
    return descriptors > 2 * reservedDescriptors ? descriptors - reservedDescriptors : descriptors / 2;
}

/// A proxy on the way adds one of these. A client that sends one itself only loses what loopback allows it.
bool ThroughProxy(const Message& message) {
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"Forwarded", "X-Forwarded-For", "X-Forwarded-Host",
                                                "X-Forwarded-Proto", "X-Real-IP", "Via"},
        [&](std::string_view name) { return message.find(name) != message.end(); });
}

HttpRequest Plain(const Message& message) {
    return {std::string(message.method_string()), std::string(message.target()),
            std::string(message[http::field::authorization]), message.body(), ThroughProxy(message)};
}

asio::awaitable<void> Write(beast::tcp_stream& stream, HttpReply reply, bool keepAlive, bool headerOnly) {
    http::response<http::string_body> response;
    response.result(reply.status);
    response.set(http::field::content_type, reply.contentType);
    response.keep_alive(keepAlive);
    response.content_length(reply.body.size());
    if (!headerOnly) response.body() = std::move(reply.body);
    stream.expires_after(longestSilence);
    co_await http::async_write(stream, response, use_awaitable);
}

/// Closing with input unread would reset the connection, and the client could lose the refusal.
asio::awaitable<void> RefuseUnreadable(beast::tcp_stream& stream, error_code error) {
    const bool tooLarge = error == http::error::body_limit || error == http::error::header_limit;
    const std::string message = tooLarge ? "Request too large." : "Malformed request.";
    co_await Write(stream, {400, R"({"code":3,"message":")" + message + "\"}"}, false, false);
    stream.socket().shutdown(tcp::socket::shutdown_send);
    stream.expires_after(2s);
    for (std::array<char, 4096> unread;;)
        co_await stream.async_read_some(asio::buffer(unread), use_awaitable);
}

class BeastListener final : public Listener {
public:
    BeastListener(const asio::ip::address& address, uint16_t port, uint16_t datagramPort,
                  ConnectionLimits limits)
        : crowd_(MostConnections(limits.most), limits.mostPerAddress),
          acceptor_(io_, {address, port}),
          datagrams_(io_, {address, datagramPort}),
          local_(acceptor_.local_endpoint()),
          datagramPort_(datagrams_.local_endpoint().port()) {}

    ~BeastListener() override {
        io_.stop();
        if (thread_.joinable()) thread_.join();
    }

    void Start(Service& service) override {
        service_ = &service;
        asio::co_spawn(io_, Accept(), asio::detached);
        asio::co_spawn(io_, AnswerDatagrams(), asio::detached);
        thread_ = std::thread([this] { io_.run(); });
    }

    int Port() const override { return local_.port(); }
    int DatagramPort() const override { return datagramPort_; }
    bool IsLoopback() const override { return local_.address().is_loopback(); }

private:
    asio::awaitable<void> Accept() {
        for (asio::steady_timer pause(io_);;) {
            error_code error;
            tcp::socket socket = co_await acceptor_.async_accept(asio::redirect_error(use_awaitable, error));
            if (error) {
                // Most likely out of descriptors, which takes a while to pass.
                pause.expires_after(100ms);
                co_await pause.async_wait(use_awaitable);
                continue;
            }
            const auto peer = socket.remote_endpoint(error);
            if (error || !crowd_.MakeRoom(peer.address())) continue;
            std::ignore = socket.set_option(tcp::no_delay(true), error);
            auto seat = std::make_unique<Seat>(crowd_, peer.address(), socket.native_handle());
            asio::co_spawn(io_, Attend(beast::tcp_stream(std::move(socket)), std::move(seat)),
                           asio::detached);
        }
    }

    /// Serves one connection; an exception ends that connection alone.
    asio::awaitable<void> Attend(beast::tcp_stream stream, SeatPtr seat) {
        for (beast::flat_buffer buffer;;) {
            http::request_parser<http::string_body> parser;
            parser.header_limit(largestHeader);
            parser.body_limit(largestBody);
            stream.expires_after(longestSilence);
            error_code error;
            // Also one that sends its request byte by byte may be shed, so that it cannot keep others out.
            seat->Wait();
            while (!error && !parser.is_done())
                co_await http::async_read_some(stream, buffer, parser,
                                               asio::redirect_error(use_awaitable, error));
            seat->StopWaiting();
            if (error == http::error::end_of_stream) co_return;
            if (error) co_return co_await RefuseUnreadable(stream, error);
            const Message& message = parser.get();
            if (websocket::is_upgrade(message))
                co_return co_await Converse(std::move(stream), message, std::move(seat));
            HttpReply reply = service_->Serve(Plain(message));
            co_await LetEventsGoFirst();
            co_await Write(stream, std::move(reply), message.keep_alive(),
                           message.method() == http::verb::head);
            if (!message.keep_alive()) co_return;
        }
    }

    /// So that whoever has the reply to a request can count on its events being on their way. It does not
    /// wait for a peer that is slow to read.
    asio::awaitable<void> LetEventsGoFirst() {
        for (int turn = 0; writers_ > 0 && turn < 64; ++turn) co_await asio::post(io_, use_awaitable);
    }

    /// The seat is kept until the socket closes.
    asio::awaitable<void> Converse(beast::tcp_stream stream, const Message& upgrade, SeatPtr /*seat*/) {
        const auto peer = std::make_shared<SocketPeer>(std::move(stream), writers_);
        if (const auto refusal = service_->OpenSocket(Plain(upgrade), *peer))
            co_return co_await Write(peer->socket.next_layer(), *refusal, false, false);
        error_code error;
        co_await peer->socket.async_accept(upgrade, asio::redirect_error(use_awaitable, error));
        peer->Flush();
        for (beast::flat_buffer frame; !error; frame.clear()) {
            co_await peer->socket.async_read(frame, asio::redirect_error(use_awaitable, error));
            if (!error)
                Guarded([&] { service_->SocketReceived(*peer, beast::buffers_to_string(frame.data())); });
        }
        service_->SocketClosed(*peer);
        peer->Close();
    }

    asio::awaitable<void> AnswerDatagrams() {
        for (std::array<char, 512> datagram;;) {
            udp::endpoint sender;
            error_code error;
            const size_t size = co_await datagrams_.async_receive_from(
                asio::buffer(datagram), sender, asio::redirect_error(use_awaitable, error));
            const std::string answer = error ? "" : service_->AnswerDatagram({datagram.data(), size});
            if (!answer.empty()) datagrams_.send_to(asio::buffer(answer), sender, 0, error);
        }
    }

    /// First, since the connections that the context still holds at its end leave it.
    Crowd crowd_;
    asio::io_context io_{1};
    tcp::acceptor acceptor_;
    udp::socket datagrams_;
    const tcp::endpoint local_;
    const int datagramPort_;
    Service* service_ = nullptr;
    /// The sockets that have a frame under way.
    int writers_ = 0;
    std::thread thread_;
};

}  // namespace

std::unique_ptr<Listener> Listener::Bind(const std::string& address, int port, int datagramPort,
                                         ConnectionLimits limits) {
    try {
        return std::make_unique<BeastListener>(asio::ip::make_address(address), port, datagramPort, limits);
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on {}, TCP port {} and UDP port {}: {}", address,
                                             port, datagramPort, error.code().message()));
    }
}

}  // namespace dizava::server
