#include "local/net/listener.hpp"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <thread>

#include "base/log.hpp"
#include "local/net/connection.hpp"
#include "local/net/outbox.hpp"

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

constexpr size_t largestHeader = 64 << 10, largestFrame = 4096;
/// How long a request may take to come whole, from the end of the one before.
constexpr auto longestRequest = 60s;
/// What a reply holds beside a body of text: its header, and the piece of a file under way.
constexpr size_t replyHeld = 8 << 10;

struct SocketPeer final : Peer, std::enable_shared_from_this<SocketPeer> {
    SocketPeer(beast::tcp_stream stream, Outboxes& outboxes)
        : socket(std::move(stream)), outbox(outboxes, *this) {
        socket.next_layer().expires_never();
        socket.read_message_max(largestFrame);
        socket.auto_fragment(false);
        // A ping after 15 silent seconds, and the end after 15 more.
        socket.set_option(websocket::stream_base::timeout{10s, 30s, true});
    }

    void Send(std::string text) override {
        if (!outbox.Add(std::move(text))) return Close();
        Flush();
    }

    void Close() override { socket.next_layer().close(); }

    void Flush() {
        if (writing || outbox.empty() || !socket.is_open()) return;
        writing = true;
        socket.async_write(asio::buffer(outbox.front()),
                           [self = shared_from_this()](error_code error, size_t) {
                               self->writing = false;
                               self->outbox.pop_front();
                               error ? self->Close() : self->Flush();
                           });
    }

    websocket::stream<beast::tcp_stream, false> socket;
    Outbox outbox;
    bool writing = false;
};

/// A body that takes room only for what has arrived, whatever length its request declares.
struct GrowingBody {
    using value_type = std::string;

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>& /*header*/, value_type& body) : body_(body) {}

        void init(const boost::optional<uint64_t>& /*length*/, error_code& error) { error = {}; }

        template <class Buffers>
        size_t put(const Buffers& buffers, error_code& error) {
            size_t size = 0;
            for (const asio::const_buffer piece : beast::buffers_range_ref(buffers)) {
                body_.append(static_cast<const char*>(piece.data()), piece.size());
                size += piece.size();
            }
            error = {};
            return size;
        }

        void finish(error_code& error) { error = {}; }

    private:
        value_type& body_;
    };
};

using Message = http::request<GrowingBody>;

asio::ip::address CountedAs(const asio::ip::address& address) {
    if (!address.is_v6()) return address;
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6);
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes);
}

constexpr std::string_view busy = R"({"code":14,"message":"The server is busy."})",
                           notFound = R"({"code":5,"message":"Not Found"})";

const std::string& BusyReply() {
    static const std::string reply = fmt::format(
        "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
        "Connection: close\r\n\r\n{}",
        busy.size(), busy);
    return reply;
}

/// Without waiting: a client that cannot take these few bytes at once is not owed them.
void SayBusy(int descriptor) {
    std::ignore = ::send(descriptor, BusyReply().data(), BusyReply().size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

/// A connection from its acceptance to its end, and its seat.
struct Guest {
    Guest(Seats& seats, std::string client, tcp::socket accepted)
        : stream(std::move(accepted)),
          connection(stream.socket()),
          seat(seats, std::move(client), connection) {}

    beast::tcp_stream stream;
    /// Once it has become a socket, which has the stream then.
    std::shared_ptr<SocketPeer> peer;
    Connection connection;
    Seat seat;
};

using GuestPtr = std::unique_ptr<Guest>;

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

/// Holds the reply against the budget until it has been written. The seats cut off a reply that has fallen
/// silent; one that is slow takes as long as it needs.
template <class Body>
asio::awaitable<void> Send(beast::tcp_stream& stream, Seat& seat, http::response<Body>& response,
                           size_t bodyHeld) {
    http::response_serializer<Body> serializer(response);
    stream.expires_never();
    seat.Reply(replyHeld + bodyHeld);
    while (seat.Seated() && !serializer.is_done())
        seat.Wrote(co_await http::async_write_some(stream, serializer, use_awaitable));
    seat.Replied();
}

template <class Body>
void Describe(http::response<Body>& response, const HttpReply& reply, bool keepAlive, uint64_t length) {
    response.result(reply.status);
    response.set(http::field::content_type, reply.contentType);
    response.keep_alive(keepAlive);
    response.content_length(length);
}

/// A file is read a piece at a time, as the client takes it.
asio::awaitable<void> Write(beast::tcp_stream& stream, Seat& seat, HttpReply reply, bool keepAlive,
                            bool headerOnly) {
    http::file_body::value_type file;
    if (!reply.file.empty()) {
        error_code error;
        file.open(reply.file.c_str(), beast::file_mode::scan, error);
        // It has gone since it was found.
        if (error) reply = {404, std::string(notFound)};
    }
    const uint64_t length = file.is_open() ? file.size() : reply.body.size();
    if (headerOnly) {
        http::response<http::empty_body> response;
        Describe(response, reply, keepAlive, length);
        co_return co_await Send(stream, seat, response, 0);
    }
    if (file.is_open()) {
        http::response<http::file_body> response;
        Describe(response, reply, keepAlive, length);
        response.body() = std::move(file);
        co_return co_await Send(stream, seat, response, 0);
    }
    http::response<http::string_body> response;
    Describe(response, reply, keepAlive, length);
    response.body() = std::move(reply.body);
    co_await Send(stream, seat, response, length);
}

/// Ends a connection after its last reply. Closing with input unread would reset the connection, and the
/// client could lose the reply; what comes for a while is read and dropped.
asio::awaitable<void> Part(beast::tcp_stream& stream, Seat& seat) {
    error_code error;
    std::ignore = stream.socket().shutdown(tcp::socket::shutdown_send, error);
    stream.expires_after(2s);
    // It is done, and may go at once to make room.
    seat.Wait();
    for (std::array<char, 4096> unread; !error;)
        co_await stream.async_read_some(asio::buffer(unread), asio::redirect_error(use_awaitable, error));
}

/// Closing with input unread would reset the connection, and the client could lose the answer; what has
/// come already is read, and what comes later is its own loss.
void TurnAway(tcp::socket& socket) {
    SayBusy(socket.native_handle());
    error_code error;
    std::ignore = socket.shutdown(tcp::socket::shutdown_send, error);
    std::array<char, 4096> unread;
    for (int turn = 0; turn < 16; ++turn)
        if (::recv(socket.native_handle(), unread.data(), unread.size(), MSG_DONTWAIT) <= 0) break;
}

asio::awaitable<void> RefuseUnreadable(beast::tcp_stream& stream, Seat& seat, error_code error) {
    const bool tooLarge = error == http::error::body_limit || error == http::error::header_limit;
    const std::string message = tooLarge ? "Request too large." : "Malformed request.";
    co_await Write(stream, seat, {400, R"({"code":3,"message":")" + message + "\"}"}, false, false);
    co_await Part(stream, seat);
}

class BeastListener final : public Listener {
public:
    BeastListener(const asio::ip::address& address, uint16_t port, uint16_t datagramPort,
                  ConnectionLimits limits)
        : limits_(limits),
          seats_(limits, MostConnections(limits.most), [] { return std::chrono::steady_clock::now(); }),
          acceptor_(io_, {address, port}),
          datagrams_(io_, {address, datagramPort}),
          local_(acceptor_.local_endpoint()),
          datagramPort_(datagrams_.local_endpoint().port()) {}

    /// The connections' coroutines end with `io_`, whose sockets are still there for them.
    ~BeastListener() override {
        io_.stop();
        if (thread_.joinable()) thread_.join();
    }

    void Start(Service& service) override {
        service_ = &service;
        asio::co_spawn(io_, Accept(), asio::detached);
        asio::co_spawn(io_, AnswerDatagrams(), asio::detached);
        asio::co_spawn(io_, Tidy(), asio::detached);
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
            if (!error) {
                Receive(std::move(socket));
                continue;
            }
            // Most likely out of descriptors, which takes a while to pass.
            pause.expires_after(100ms);
            co_await pause.async_wait(use_awaitable);
        }
    }

    void Receive(tcp::socket socket) {
        error_code error;
        const auto peer = socket.remote_endpoint(error);
        if (error) return;
        const std::string client = CountedAs(peer.address()).to_string();
        if (!seats_.MakeRoom(client)) return TurnAway(socket);
        std::ignore = socket.set_option(tcp::no_delay(true), error);
        asio::co_spawn(io_, Attend(std::make_unique<Guest>(seats_, client, std::move(socket))),
                       asio::detached);
    }

    /// Serves one connection; an exception ends that connection alone.
    asio::awaitable<void> Attend(GuestPtr guest) {
        beast::tcp_stream& stream = guest->stream;
        Seat& seat = guest->seat;
        for (beast::flat_buffer buffer;;) {
            http::request_parser<GrowingBody> parser;
            parser.header_limit(largestHeader);
            parser.body_limit(limits_.largestBody);
            stream.expires_after(longestRequest);
            // Also one that sends its request byte by byte may be shed, so that it cannot keep others out.
            seat.Wait();
            const error_code error = co_await ReadRequest(stream, buffer, parser, seat);
            seat.StopWaiting();
            seat.Hold(0);
            if (!seat.Seated() || error == http::error::end_of_stream) co_return;
            if (error) co_return co_await RefuseUnreadable(stream, seat, error);
            const Message& message = parser.get();
            if (websocket::is_upgrade(message)) co_return co_await Converse(std::move(guest), message);
            co_await Write(stream, seat, service_->Serve(Plain(message)), message.keep_alive(),
                           message.method() == http::verb::head);
            if (!seat.Seated()) co_return;
            if (!message.keep_alive()) co_return co_await Part(stream, seat);
            if (buffer.capacity() > largestFrame) buffer.shrink_to_fit();
        }
    }

    /// Holds what arrives against the budget, as it arrives; the body may be as large as the header's login
    /// allows.
    asio::awaitable<error_code> ReadRequest(beast::tcp_stream& stream, beast::flat_buffer& buffer,
                                            http::request_parser<GrowingBody>& parser, Seat& seat) {
        error_code error;
        size_t parsed = 0;
        for (bool limited = false, more = buffer.size() == 0; !parser.is_done() && seat.Seated();) {
            if (more) {
                const size_t room = std::clamp<size_t>(buffer.capacity() - buffer.size(), 512, 64 << 10);
                const size_t read = co_await stream.async_read_some(
                    buffer.prepare(room), asio::redirect_error(use_awaitable, error));
                buffer.commit(read);
                if (error == asio::error::eof)
                    co_return parsed + buffer.size() == 0 ? http::error::end_of_stream
                                                          : http::error::partial_message;
                if (error) co_return error;
            }
            const size_t used = parser.put(buffer.data(), error);
            buffer.consume(used);
            parsed += used;
            more = error == http::error::need_more || buffer.size() == 0;
            if (error == http::error::need_more) error = {};
            if (error) co_return error;
            if (!parser.is_done()) seat.Hold(parsed + buffer.size());
            if (!parser.is_header_done() || std::exchange(limited, true)) continue;
            const bool login = service_->HasLogin(std::string(parser.get()[http::field::authorization]));
            if (login) seat.LogIn();
            const size_t largest = login ? limits_.largestBody : limits_.largestBodyWithoutLogin;
            if (parser.content_length().value_or(0) > largest) co_return http::error::body_limit;
            parser.body_limit(largest);
        }
        co_return error;
    }

    /// The seat is kept until the socket closes. The token is checked before a socket is shed for this one.
    asio::awaitable<void> Converse(GuestPtr guest, const Message& upgrade) {
        Seat& seat = guest->seat;
        const auto peer = guest->peer = std::make_shared<SocketPeer>(std::move(guest->stream), outboxes_);
        guest->connection.Follow(peer->socket.next_layer().socket());
        beast::tcp_stream& stream = peer->socket.next_layer();
        std::optional<HttpReply> refusal = service_->OpenSocket(Plain(upgrade), *peer);
        if (!refusal && !seat.BecomeSocket()) {
            service_->SocketClosed(*peer);
            refusal = HttpReply{503, std::string(busy)};
        }
        if (refusal) {
            co_await Write(stream, seat, std::move(*refusal), false, false);
            co_return co_await Part(stream, seat);
        }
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

    /// Cuts off the replies that have fallen silent, and gives back what a crowd held once it has gone, which
    /// the allocator keeps much of unless asked.
    asio::awaitable<void> Tidy() {
        for (asio::steady_timer timer(io_);;) {
            timer.expires_after(limits_.tidyEvery);
            co_await timer.async_wait(use_awaitable);
            seats_.ShedSilent();
            if (seats_.HasEbbed()) malloc_trim(0);
        }
    }

    const ConnectionLimits limits_;
    /// Before the context, since the connections that it still holds at its end leave it.
    Seats seats_;
    /// Before the context too, whose sockets have their outboxes there.
    Outboxes outboxes_{limits_.largestOutbox, limits_.allOutboxes};
    asio::io_context io_{1};
    tcp::acceptor acceptor_;
    udp::socket datagrams_;
    const tcp::endpoint local_;
    const int datagramPort_;
    Service* service_ = nullptr;
    std::thread thread_;
};

}  // namespace

void Connection::Shed(bool owed) {
    if (!socket_->is_open()) return;
    if (owed) SayBusy(socket_->native_handle());
    error_code ignored;
    std::ignore = socket_->shutdown(tcp::socket::shutdown_both, ignored);
}

std::string ClientOf(const std::string& address) {
    error_code error;
    const asio::ip::address parsed = asio::ip::make_address(address, error);
    return error ? address : CountedAs(parsed).to_string();
}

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
