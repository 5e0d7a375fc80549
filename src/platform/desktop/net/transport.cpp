/*
 * Runs HTTP exchanges and WebSocket connections as coroutines on one io_context with one thread,
 * so its connection lists need no lock. Public calls only spawn or post work there, and callbacks
 * run on that thread. A request prefers an idle connection to its origin, tries once more on a
 * fresh one if that proves dead, and puts a reusable connection back afterwards. A WebSocket is
 * one coroutine that connects, shakes hands and reads until something fails, while its handle
 * reaches it through posted actions.
 */
#include "platform/desktop/net/transport.hpp"

#include "platform/desktop/net/stream.hpp"

#include <boost/beast/http.hpp>
#include <boost/beast/http/file_body.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <map>
#include <thread>

#include "base/in_flight.hpp"
#include "base/log.hpp"

namespace dizava::net {
namespace {

namespace http = beast::http;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;
using StreamPtr = std::shared_ptr<Stream>;
using Moment = std::chrono::steady_clock::time_point;
using TextParser = http::response_parser<http::string_body>;
using FileParser = http::response_parser<http::file_body>;

// Limits a whole incoming message, 1 MiB, however many frames it comes in.
constexpr size_t largestFrame = 1 << 20;
constexpr size_t mostIdlePerOrigin = 8;
/// Routers forget a silent connection without telling either end.
constexpr auto longestIdle = 30s;

http::request<http::string_body> Compose(const HttpRequest& request) {
    http::request<http::string_body> message(http::string_to_verb(request.method), request.url.target, 11);
    message.set(http::field::host, request.url.Authority());
    message.set(http::field::user_agent, "Dizava");
    if (!request.authorization.empty()) message.set(http::field::authorization, request.authorization);
    if (!request.body.empty()) message.set(http::field::content_type, "application/json");
    message.body() = request.body;
    // Sets Content-Length from the body, so the body must be in place by now.
    message.prepare_payload();
    return message;
}

/// The methods whose repetition changes nothing that one call would not have changed.
bool IsIdempotent(const std::string& method) {
    return method == "GET" || method == "HEAD" || method == "PUT" || method == "DELETE" ||
           method == "OPTIONS";
}

/// `sent` tells whether the whole request went out, so that the server may have acted on it.
asio::awaitable<void> RoundTrip(Stream& stream, const HttpRequest& request, http::basic_parser<false>& parser,
                                bool& sent) {
    const auto message = Compose(request);
    co_await http::async_write(stream, message, use_awaitable);
    sent = true;
    parser.body_limit(request.largestReply);
    parser.header_limit(64 << 10);
    // A reply to HEAD may announce the length of a body that never follows. Without this the
    // parser would wait for it until the deadline.
    parser.skip(request.method == "HEAD");
    beast::flat_buffer buffer;
    buffer.reserve(16 << 10);
    // Piece by piece, because reading at one go overlooks the limit when the body comes with the header.
    while (!parser.is_done()) co_await http::async_read_some(stream, buffer, parser, use_awaitable);
}

std::string TakeBody(http::response<http::string_body>& reply) {
    return std::move(reply.body());
}

// The bytes are in the file already. Closing it here means that it is no longer open when the
// result reaches the caller.
std::string TakeBody(http::response<http::file_body>& reply) {
    reply.body().close();
    return "";
}

/// One WebSocket connection; it lives on the transport's thread.
struct Link : std::enable_shared_from_this<Link> {
    explicit Link(asio::io_context& io) : stream(std::make_shared<Stream>(io)), socket(*stream) {
        socket.read_message_max(largestFrame);
        socket.auto_fragment(false);
        // The handshake has no limit here because the stream's deadline covers it. Afterwards a
        // ping goes out after 20 s of silence, half the idle time, and the connection fails after
        // 40 s.
        socket.set_option(websocket::stream_base::timeout{websocket::stream_base::none(), 40s, true});
    }

    // Beast allows one write at a time. A first text makes the size 1 and starts writing; a second
    // makes it 2 and waits for the first one's handler.
    void Send(std::string text) {
        outbox.push_back(std::move(text));
        if (outbox.size() == 1) WriteNext();
    }

    // The front text stays in the outbox until it is written, because the buffer refers to its
    // bytes; push_back on a deque does not move them.
    void WriteNext() {
        socket.async_write(asio::buffer(outbox.front()),
                           [self = shared_from_this()](error_code error, size_t) {
                               // The failed text stays in the outbox, so its size cannot come back
                               // to 1 and no further write starts.
                               if (error) return self->stream->Break(error.message());
                               self->outbox.pop_front();
                               if (!self->outbox.empty()) self->WriteNext();
                           });
    }

    // Before the handshake is complete there is nothing to close politely, so the stream is
    // broken. Afterwards the server has one second to answer, and `closing` keeps other calls from
    // replacing that deadline.
    void Close() {
        if (std::exchange(closing, true)) return;
        if (!socket.is_open()) return stream->Break("closed");
        stream->SetDeadline(1);
        socket.async_close(websocket::close_code::normal, [self = shared_from_this()](error_code) {});
    }

    // Must precede the socket, which refers to it.
    StreamPtr stream;
    websocket::stream<Stream&, false> socket;
    std::deque<std::string> outbox;
    bool closing = false;
};

// The caller's end of a link. Its actions do nothing once the link is gone, and dropping it does
// not close the connection, since the coroutine owns the link. It refers to the transport's
// io_context and so must not outlive the transport.
class LinkHandle final : public WebSocket {
public:
    LinkHandle(asio::io_context& io, std::weak_ptr<Link> link) : io_(io), link_(std::move(link)) {}

    void Send(std::string text) override {
        Post([text = std::move(text)](Link& link) { link.Send(text); });
    }
    void SetDeadline(double seconds) override {
        Post([seconds](Link& link) {
            if (!link.closing) link.stream->SetDeadline(seconds);
        });
    }
    void Close() override { Post(&Link::Close); }

private:
    void Post(std::function<void(Link&)> action) {
        asio::post(io_, [weak = link_, action = std::move(action)] {
            if (const auto link = weak.lock()) action(*link);
        });
    }

    asio::io_context& io_;
    std::weak_ptr<Link> link_;
};

class BeastTransport final : public Transport {
public:
    explicit BeastTransport(std::string trustedCertificate) : trusted_(std::move(trustedCertificate)) {}

    // The order matters: streams are broken first, so that waiting coroutines fail and report it;
    // then the guard goes, so that the thread can run out of work; then it is joined, while the
    // members it uses still exist. This must not happen on the transport's own thread, which
    // cannot join itself.
    ~BeastTransport() override {
        SetOnline(false);
        work_.reset();
        thread_.join();
    }

    void Send(HttpRequest request, std::function<void(HttpResult)> done) override {
        asio::co_spawn(io_, Serve(std::move(request), std::move(done)), asio::detached);
    }

    std::unique_ptr<WebSocket> Open(Url url, double timeoutSeconds, WebSocket::Events events) override {
        auto link = std::make_shared<Link>(io_);
        auto handle = std::make_unique<LinkHandle>(io_, link);
        asio::co_spawn(io_, Converse(std::move(link), std::move(url), timeoutSeconds, std::move(events)),
                       asio::detached);
        return handle;
    }

    void SetOnline(bool online) override {
        // The task holds an InFlight from the moment of the call, which bridges the time until the
        // thread sets its own.
        asio::post(io_, [this, online, flight = std::make_shared<InFlight>()] {
            StayInFlight();
            online_ = online;
            if (online) return;
            idle_.clear();
            // Breaking a stream only queues the failures, so no coroutine resumes and changes the
            // list during the loop.
            for (const auto& weak : streams_)
                if (const auto stream = weak.lock()) stream->Break(networkDown);
        });
    }

private:
    // Blocks for one handler, then runs whatever else is ready before letting go of the in-flight
    // mark. The loop ends when the work guard is gone and nothing is pending.
    void Run() {
        while (io_.run_one()) {
            io_.poll();
            flight_.reset();
        }
    }

    /// Until this thread has nothing left to do, so that a virtual clock also waits for the socket events
    /// that came along with a reply.
    void StayInFlight() {
        if (!flight_) flight_.emplace();
    }

    /// Made on first use, since reading the system's authorities takes a while.
    asio::ssl::context& Tls() {
        if (tls_) return *tls_;
        asio::ssl::context tls(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
        trusted_.empty() ? tls.set_default_verify_paths()
                         : tls.add_certificate_authority(asio::buffer(trusted_));
        // Stored only when complete, so that after an exception the next call starts afresh.
        return tls_.emplace(std::move(tls));
    }

    // The stream is listed before it connects, so that going offline can break it even during the
    // lookup. Dropping expired entries here keeps the list from growing with every connection.
    asio::awaitable<void> Connect(StreamPtr stream, Url url) {
        if (!online_) throw std::runtime_error(networkDown);
        std::erase_if(streams_, [](const auto& weak) { return weak.expired(); });
        streams_.push_back(stream);
        co_await stream->Connect(url, url.secure ? &Tls() : nullptr);
    }

    // Takes the most recently used connection, the likeliest to be still open, and removes it from
    // the list, so that no two requests share it.
    StreamPtr TakeIdle(const std::string& origin) {
        auto& idle = idle_[origin];
        const Moment oldest = std::chrono::steady_clock::now() - longestIdle;
        std::erase_if(idle, [&](const auto& entry) { return entry.second < oldest; });
        if (idle.empty()) return nullptr;
        const StreamPtr stream = idle.back().first;
        idle.pop_back();
        return stream;
    }

    void KeepIdle(const std::string& origin, const StreamPtr& stream) {
        // Lifts the request's deadline, which would otherwise break the connection while it lies
        // idle.
        stream->SetDeadline(0);
        if (!stream->IsBroken() && idle_[origin].size() < mostIdlePerOrigin)
            idle_[origin].emplace_back(stream, std::chrono::steady_clock::now());
    }

    /// Gives nothing when `kept`, a connection used before, turns out to have been closed by the server, and
    /// the request can be sent again: it did not reach the server, or repeating it does no harm.
    asio::awaitable<std::optional<HttpResult>> Attempt(const HttpRequest& request, StreamPtr kept) {
        if (request.bodyFile.empty()) co_return co_await AttemptWith<TextParser>(request, std::move(kept));
        co_return co_await AttemptWith<FileParser>(request, std::move(kept));
    }

    template <class Parser>
    asio::awaitable<std::optional<HttpResult>> AttemptWith(const HttpRequest& request, StreamPtr kept) {
        // Waiting input means that the server has closed, or that stray bytes would be taken for
        // the reply. Nothing has been sent yet, so any method may go to a fresh connection.
        if (kept && kept->HasUnaskedInput()) co_return std::nullopt;
        const StreamPtr stream = kept ? kept : std::make_shared<Stream>(io_);
        Parser parser;
        if constexpr (std::is_same_v<Parser, FileParser>) {
            error_code unwritable;
            // Opened before connecting, so a bad path costs no traffic. Write mode empties the
            // file, so a second attempt does not append to the first.
            parser.get().body().open(request.bodyFile.c_str(), beast::file_mode::write, unwritable);
            if (unwritable) co_return HttpResult{.failure = "the file cannot be written"};
        }
        bool sent = false;
        // One deadline covers connecting, sending and the whole reply. A second attempt gets the
        // full time again.
        stream->SetDeadline(request.timeoutSeconds);
        try {
            if (!kept) co_await Connect(stream, request.url);
            co_await RoundTrip(*stream, request, parser, sent);
        } catch (const std::exception& error) {
            // If a kept connection ends without a byte of reply, a GET is sent again, but a POST
            // that went out whole is reported as failed. A timeout or going offline marks the
            // stream broken, which also rules out a repeat.
            const bool repeatable = !sent || IsIdempotent(request.method);
            if (kept && !stream->IsBroken() && !parser.got_some() && repeatable) co_return std::nullopt;
            co_return HttpResult{.failure = stream->Explain(error)};
        }
        // Must be asked before release, which moves the message out of the parser.
        if (parser.keep_alive()) KeepIdle(request.url.Origin(), stream);
        auto reply = parser.release();
        co_return HttpResult{.status = static_cast<int>(reply.result_int()),
                             .body = TakeBody(reply),
                             .location = std::string(reply[http::field::location])};
    }

    asio::awaitable<void> Serve(HttpRequest request, std::function<void(HttpResult)> done) {
        // Whatever follows, callbacks included, thus runs later and never inside the call that
        // spawned this.
        co_await asio::post(io_, use_awaitable);
        auto result = co_await Attempt(request, TakeIdle(request.url.Origin()));
        // Without a kept connection an attempt always gives a result, so dereferencing it below is
        // valid.
        if (!result) result = co_await Attempt(request, nullptr);
        StayInFlight();
        // Moving the callback out destroys it, with all it captured, right after the call and not
        // at the end of the coroutine.
        Guarded([&] { std::exchange(done, nullptr)(std::move(*result)); });
    }

    // Holds the link from Open until `closed` has been called. The read loop has no exit but an
    // exception, so every ending passes through the catch and the closing steps after it.
    asio::awaitable<void> Converse(std::shared_ptr<Link> link, Url url, double timeout,
                                   WebSocket::Events events) {
        co_await asio::post(io_, use_awaitable);
        websocket::response_type answer;
        std::string reason;
        try {
            link->stream->SetDeadline(timeout);
            co_await Connect(link->stream, url);
            co_await link->socket.async_handshake(answer, url.Authority(), url.target, use_awaitable);
            // Lifts the connecting timeout, unless Close came just after the handshake and set its
            // own deadline.
            if (!link->closing) link->stream->SetDeadline(0);
            StayInFlight();
            events.opened();
            for (beast::flat_buffer frame;; frame.clear()) {
                co_await link->socket.async_read(frame, use_awaitable);
                StayInFlight();
                Guarded([&] { events.received(beast::buffers_to_string(frame.data())); });
            }
        } catch (const std::exception& error) {
            reason = link->stream->Explain(error);
        }
        // Also closes the socket when the failure came from the server, so that a pending write
        // ends too. An earlier reason stays.
        link->stream->Break(reason);
        // A running ping timer would keep the thread from ending.
        link->socket.set_option(websocket::stream_base::timeout{websocket::stream_base::none(),
                                                                websocket::stream_base::none(), false});
        // Only the 400s tell of a refusal: an answer that never came has a default status too.
        const int status = static_cast<int>(answer.result_int());
        StayInFlight();
        // A 403 divided by 100 gives 4 and is passed on; a 503 or the default 200 becomes 0.
        events.closed(reason, status / 100 == 4 ? status : 0);
    }

    asio::io_context io_{1};
    asio::executor_work_guard<asio::io_context::executor_type> work_{io_.get_executor()};
    const std::string trusted_;
    std::optional<asio::ssl::context> tls_;
    bool online_ = true;
    std::vector<std::weak_ptr<Stream>> streams_;
    std::map<std::string, std::vector<std::pair<StreamPtr, Moment>>> idle_;
    std::optional<InFlight> flight_;
    // Must be the last member: the thread starts right here and uses those above.
    std::thread thread_{[this] { Run(); }};
};

}  // namespace
}  // namespace dizava::net

std::unique_ptr<dizava::Transport> dizava::Transport::Make(const std::string& trustedCertificate) {
    return std::make_unique<net::BeastTransport>(trustedCertificate);
}
