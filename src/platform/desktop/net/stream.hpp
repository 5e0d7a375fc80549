/*
 * Puts a TCP socket and an optional TLS layer behind one type that Beast can read, write and
 * close. Connecting is a coroutine: it looks up the host, tries the addresses and shakes hands if
 * TLS is wanted. Deadlines and outside interruptions go through Break, which records a reason,
 * cancels both timers and closes the socket; the pending operation then fails, and Explain gives
 * the recorded reason instead of the error. A stream must be owned by a shared_ptr, since timer
 * and lookup callbacks hold weak pointers to it.
 */
#pragma once

// A part of transport.cpp, which alone includes it: it brings Boost along.

#include <utility>

#include <poll.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <optional>

#include "platform/desktop/net/lookup.hpp"
#include "platform/desktop/net/url.hpp"

namespace dizava::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::use_awaitable;
using asio::ip::tcp;
using boost::system::error_code;

/// A connection with or without TLS as one type, so that the protocols above it are compiled only once. The
/// members in snake_case are those that Beast calls.
class Stream : public std::enable_shared_from_this<Stream> {
public:
    using executor_type = asio::any_io_executor;

    explicit Stream(asio::io_context& io) : socket_(io), deadline_(io), lookupWait_(io) {}

    /// `tls` is null for a plain connection.
    asio::awaitable<void> Connect(Url url, asio::ssl::context* tls) {
        const auto endpoints = co_await Resolve(url);
        co_await asio::async_connect(socket_, endpoints, use_awaitable);
        socket_.set_option(tcp::no_delay(true));
        if (!tls) co_return;
        tls_.emplace(socket_, *tls);
        // Must come before the handshake, which sends the name and checks the certificate against
        // it.
        ExpectHost(url.host);
        co_await tls_->async_handshake(asio::ssl::stream_base::client, use_awaitable);
    }

    /// Makes whatever waits on the connection fail.
    void Break(const std::string& reason) {
        // The first reason wins, so a later consequence does not hide the cause. It must not be
        // empty, because IsBroken goes by it.
        if (breakReason_.empty()) breakReason_ = reason;
        lookupWait_.cancel();
        deadline_.cancel();
        beast_close_socket(*this);
    }

    // Replaces the previous deadline; zero or less only removes it, and 0.25 gives 250 ms. An
    // expired timer may already have queued its handler as a success, too late to cancel, so each
    // call takes a new number and a handler with an older one does nothing.
    void SetDeadline(double seconds) {
        deadline_.cancel();
        const int setting = ++deadlineSettings_;
        if (seconds <= 0 || IsBroken()) return;
        deadline_.expires_after(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000)));
        deadline_.async_wait([weak = weak_from_this(), setting](error_code cancelled) {
            const auto self = weak.lock();
            if (!cancelled && self && setting == self->deadlineSettings_) self->Break("timed out");
        });
    }

    bool IsBroken() const { return !breakReason_.empty(); }

    /// Whether anything has come that nobody asked for, such as the server's end of an idle connection.
    bool HasUnaskedInput() {
        // With no waiting time, poll reports at once. Data, the peer's close and socket errors all
        // give a nonzero result.
        pollfd waiting{.fd = socket_.native_handle(), .events = POLLIN, .revents = 0};
        return !socket_.is_open() || ::poll(&waiting, 1, 0) != 0;
    }

    /// What to tell of an error that an operation on this connection threw.
    std::string Explain(const std::exception& error) const {
        if (IsBroken()) return breakReason_;
        const auto* systemError = dynamic_cast<const boost::system::system_error*>(&error);
        return systemError ? systemError->code().message() : error.what();
    }

    executor_type get_executor() { return socket_.get_executor(); }

    // Fills just the first buffer of the sequence, which is enough: a read_some may always deliver
    // less than was offered.
    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        Read(beast::buffers_front(buffers), Erase(std::forward<Handler>(handler)));
    }

    // Copies pointers and sizes, not bytes, so the caller's data must stay alive until the handler
    // runs.
    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        const Pieces pieces(asio::buffer_sequence_begin(buffers), asio::buffer_sequence_end(buffers));
        Write(pieces, Erase(std::forward<Handler>(handler)));
    }

    friend void beast_close_socket(Stream& stream) {
        error_code ignored;
        std::ignore = stream.socket_.close(ignored);
    }

    // Beast calls this to end a WebSocket's connection. The handler is posted, since a completion
    // must not run inside the call that starts the operation.
    template <class Handler>
    friend void async_teardown(beast::role_type, Stream& stream, Handler&& handler) {
        beast_close_socket(stream);
        asio::post(stream.get_executor(),
                   beast::bind_front_handler(std::forward<Handler>(handler), error_code()));
    }

private:
    using Done = std::function<void(error_code, size_t)>;
    using Pieces = std::vector<asio::const_buffer>;

    // std::function needs a copyable target while handlers may be movable only, hence the
    // shared_ptr. The handler is called as an rvalue, so it may run only once.
    template <class Handler>
    static Done Erase(Handler handler) {
        return [kept = std::make_shared<Handler>(std::move(handler))](error_code error, size_t size) {
            std::move (*kept)(error, size);
        };
    }

    void Read(asio::mutable_buffer buffer, Done done) {
        if (tls_) return tls_->async_read_some(buffer, std::move(done));
        socket_.async_read_some(buffer, std::move(done));
    }

    void Write(const Pieces& pieces, Done done) {
        if (tls_) return tls_->async_write_some(pieces, std::move(done));
        socket_.async_write_some(pieces, std::move(done));
    }

    asio::awaitable<std::vector<tcp::endpoint>> Resolve(Url url) {
        if (IsBroken()) throw std::runtime_error(breakReason_);
        // The answer is posted to the executor, not handled in place. With one thread running it,
        // Found therefore cannot cancel the timer before the wait below has begun.
        const Lookup lookup(url.host, [weak = weak_from_this(), io = get_executor()](auto addresses) {
            asio::post(io, [weak, addresses] {
                if (const auto self = weak.lock()) self->Found(addresses);
            });
        });
        error_code woken;
        // This timer never expires by itself. It serves as a signal that Found or Break gives by
        // cancelling it, and the resulting error is redirected so that it does not throw.
        lookupWait_.expires_at(asio::steady_timer::time_point::max());
        co_await lookupWait_.async_wait(asio::redirect_error(use_awaitable, woken));
        if (IsBroken() || addresses_.empty()) throw std::runtime_error("host not found");
        std::vector<tcp::endpoint> endpoints;
        for (const std::string& address : addresses_)
            endpoints.emplace_back(asio::ip::make_address(address), url.port);
        co_return endpoints;
    }

    void Found(const std::vector<std::string>& addresses) {
        addresses_ = addresses;
        lookupWait_.cancel();
    }

    void ExpectHost(const std::string& host) {
        SSL* ssl = tls_->native_handle();
        tls_->set_verify_mode(asio::ssl::verify_peer);
        // Succeeds only for a literal IP address, which the certificate must then list. Names go
        // on to the name check and to SNI, which does not take addresses.
        if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str())) return;
        if (!SSL_set1_host(ssl, host.c_str()) || !SSL_set_tlsext_host_name(ssl, host.c_str()))
            throw std::runtime_error("the host name cannot be checked");
    }

    tcp::socket socket_;
    // Refers to socket_ without owning it, so it must be declared after it.
    std::optional<asio::ssl::stream<tcp::socket&>> tls_;
    asio::steady_timer deadline_, lookupWait_;
    int deadlineSettings_ = 0;
    std::vector<std::string> addresses_;
    // Empty until Break and never cleared, so a broken stream cannot be connected again.
    std::string breakReason_;
};

}  // namespace dizava::net
