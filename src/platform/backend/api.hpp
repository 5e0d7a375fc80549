#pragma once

#include <mutex>
#include <nlohmann/json_fwd.hpp>

#include "platform/backend.hpp"
#include "platform/desktop/net/transport.hpp"

namespace dizava {
class Clock;
}

namespace dizava::nakama {

struct Request {
    std::string method;
    /// What follows "/v2".
    std::string path;
    std::string body;
    /// Status 404 reads as an empty reply.
    bool missingIsEmpty = false;
};

Request DeviceLogin(const std::string& deviceId, bool create);
Request FacebookLogin(const std::string& token, bool create);

/// Gets null when all went well.
using Done = std::function<void(std::exception_ptr)>;
using Answered = std::function<void(std::exception_ptr, const nlohmann::json&)>;

class TokenSession final : public Session {
public:
    /// `login` gets a new token once the refresh token no longer does.
    TokenSession(const std::string& token, const std::string& refreshToken, std::optional<Request> login);

    std::string AuthToken() const override;
    std::string UserId() const override;
    bool HasExpired(DateTime utcNow) const override;

private:
    friend class Api;

    /// The ways to a new token, the cheapest first.
    std::vector<Request> Renewals() const;
    /// Takes the tokens of a login or refresh, unless they are another account's.
    void Adopt(const nlohmann::json& reply);

    const std::optional<Request> login_;
    mutable std::mutex mutex_;
    std::string token_, refreshToken_, userId_;
    int64_t expiry_ = 0;
    /// Those who wait for the renewal under way.
    std::vector<Done> waiting_;
};

/// Authorised requests to one server. Each request keeps a copy, so that it outlives the client that made it.
/// Callbacks run on the transport's thread, or at once when nothing could be sent.
class Api {
public:
    Api(Transport& transport, const Clock& clock, ServerAddress address)
        : transport_(transport), clock_(clock), address_(std::move(address)) {}

    /// Sends with the server key in place of a session.
    void SendLogin(const Request& request, Answered answered) const;
    /// When the server refuses the token, renews it and tries once more.
    void Send(const SessionPtr& session, const Request& request, Answered answered) const;
    /// Renews the token first when it is about to run out. Fails only for want of a session or a usable
    /// address.
    void Prepare(const SessionPtr& session, Done done) const;
    void Renew(const SessionPtr& session, Done done) const;

    std::unique_ptr<WebSocket> OpenSocket(const Session& session, double timeout,
                                          WebSocket::Events events) const;

private:
    std::optional<Url> UrlOf(const std::string& target) const;
    void Transmit(const Request& request, const std::string& authorization, Answered answered) const;
    void TryRenewals(std::shared_ptr<TokenSession> session, std::vector<Request> ways, Done done) const;

    Transport& transport_;
    const Clock& clock_;
    ServerAddress address_;
};

template <class Error>
std::exception_ptr Failure(const Error& error) {
    return std::make_exception_ptr(error);
}

/// Settles `promise` with the error, or else with what `read` gives or throws.
template <class T, class Read>
void Settle(const Promise<T>& promise, std::exception_ptr error, Read read) {
    if (error) return promise.Reject(std::move(error));
    try {
        if constexpr (std::is_void_v<T>)
            promise.Resolve();
        else
            promise.Resolve(read());
    } catch (const std::exception&) {
        promise.Reject(std::current_exception());
    }
}

std::unique_ptr<Socket> MakeSocket(const Api& api);

}  // namespace dizava::nakama
