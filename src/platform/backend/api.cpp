/*
 * Turns backend calls into HTTP requests and keeps a session's token fresh. Transmit builds the
 * URL, sends, and has Interpret turn the result into an error or a JSON object. Prepare renews a
 * token that is about to run out; Send answers a refused token by renewing it and sending again.
 * Renew merges simultaneous renewals into one, and TryRenewals works through the session's ways in
 * order. They share the TokenSession, whose mutex guards its changing tokens and its queue of
 * waiters.
 */
#include "platform/backend/api.hpp"

#include <fmt/core.h>

#include "base/encoding.hpp"
#include "base/text.hpp"
#include "platform/backend/wire.hpp"
#include "platform/clock.hpp"

namespace dizava::nakama {
namespace {

constexpr double renewalLeadSeconds = 30;
constexpr double requestTimeoutSeconds = 20;
constexpr int unauthorised = 401;
constexpr const char* badAddress = "the backend's scheme, host or port is not usable";

struct Claims {
    std::string userId;
    int64_t expiry = 0;
};

/// The signature is the server's business. An unreadable token has no claims.
Claims ReadClaims(const std::string& token) {
    const auto pieces = Split(token, '.');
    // A token goes into a header as it is.
    const bool printable = std::ranges::all_of(token, [](char c) { return c > ' ' && c < 0x7f; });
    if (pieces.size() != 3 || !printable) return {};
    try {
        // The middle one of the token's three parts holds the claims; bad Base64 becomes an empty
        // text, which fails as malformed JSON.
        const json claims = ParseJson(FromBase64Url(pieces[1]).value_or(""));
        return {TextAt(claims, "uid"), IntegerAt(claims, "exp")};
    } catch (const MalformedJson&) {
        return {};
    }
}

std::string RefusalText(const HttpResult& result) {
    const json body = IsJsonObject(result.body) ? ParseJson(result.body) : json();
    const json& message = FieldAt(body, "message");
    return message.is_string() ? message.get<std::string>() : fmt::format("HTTP status {}", result.status);
}

// The order matters: a transport failure comes before any look at the status, and a permitted 404
// has to be caught before the test for 200 refuses it.
void Interpret(const HttpResult& result, bool missingIsEmpty, const Answered& answered) {
    if (!result.failure.empty()) return answered(Failure(std::runtime_error(result.failure)), {});
    if (result.status == 404 && missingIsEmpty) return answered(nullptr, json::object());
    if (result.status != 200) return answered(Failure(ApiError(result.status, RefusalText(result))), {});
    json reply;
    try {
        reply = ParseJson(result.body);
    } catch (const MalformedJson&) {
        reply = nullptr;
    }
    answered(reply.is_object() ? nullptr : Failure(MalformedJson("the reply is not a JSON object")), reply);
}

/// 0 unless the server refused.
int StatusOf(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const ApiError& refusal) {
        return refusal.StatusCode;
    } catch (const std::exception&) {
        return 0;
    }
    return 0;
}

}  // namespace

Request DeviceLogin(const std::string& deviceId, bool create) {
    return {"POST", fmt::format("/account/authenticate/device?create={}", create),
            DumpJson({{"id", deviceId}})};
}

Request FacebookLogin(const std::string& token, bool create) {
    return {"POST", fmt::format("/account/authenticate/facebook?create={}&sync=true", create),
            DumpJson({{"token", token}})};
}

TokenSession::TokenSession(const std::string& token, const std::string& refreshToken,
                           std::optional<Request> login)
    : login_(std::move(login)), refreshToken_(refreshToken) {
    const Claims claims = ReadClaims(token);
    // An unreadable token leaves the text and user id empty and the expiry 0, so the session
    // counts as expired, and Adopt then refuses any token offered to it.
    if (claims.userId.empty()) return;
    token_ = token;
    userId_ = claims.userId;
    expiry_ = claims.expiry;
}

std::string TokenSession::AuthToken() const {
    const std::lock_guard lock(mutex_);
    return token_;
}

std::string TokenSession::UserId() const {
    // Needs no lock, because the id is set in the constructor and stays the same.
    return userId_;
}

bool TokenSession::HasExpired(DateTime utcNow) const {
    const std::lock_guard lock(mutex_);
    return utcNow.UnixSeconds() >= expiry_;
}

std::vector<Request> TokenSession::Renewals() const {
    const std::lock_guard lock(mutex_);
    std::vector<Request> ways;
    if (!refreshToken_.empty())
        ways.push_back({"POST", "/account/session/refresh", DumpJson({{"token", refreshToken_}})});
    if (login_) ways.push_back(*login_);
    return ways;
}

void TokenSession::Adopt(const json& reply) {
    const std::string token = TextAt(reply, "token");
    const Claims claims = ReadClaims(token);
    // Checked before anything is assigned, so a refused reply leaves the old tokens in place.
    if (claims.userId.empty() || claims.userId != userId_) throw ApiError(unauthorised, "Auth token invalid");
    const std::lock_guard lock(mutex_);
    refreshToken_ = TextAt(reply, "refresh_token");
    token_ = token;
    expiry_ = claims.expiry;
}

void Api::SendLogin(const Request& request, Answered answered) const {
    Transmit(request, "Basic " + ToBase64(address_.serverKey + ":"), std::move(answered));
}

void Api::Send(const SessionPtr& session, const Request& request, Answered answered) const {
    const std::string token = session->AuthToken();
    Transmit(request, "Bearer " + token, [=, api = *this](std::exception_ptr error, const json& reply) {
        if (StatusOf(error) != unauthorised) return answered(std::move(error), reply);
        const Done retry = [=](std::exception_ptr renewalError) {
            // The caller gets the first refusal, not the renewal's error.
            if (renewalError) return answered(error, {});
            // Goes straight to Transmit, so a second 401 reaches the caller instead of starting a
            // loop.
            api.Transmit(request, "Bearer " + session->AuthToken(), answered);
        };
        // Another request may have renewed the token while this one was on its way; then the new
        // token is simply used.
        const bool renewedMeanwhile = session->AuthToken() != token;
        renewedMeanwhile ? retry(nullptr) : api.Renew(session, retry);
    });
}

void Api::Prepare(const SessionPtr& session, Done done) const {
    // Turns away a null session as well as one of another class; Renew's static cast relies on
    // that.
    if (!dynamic_cast<TokenSession*>(session.get()))
        return done(Failure(std::runtime_error("not logged in")));
    if (!UrlOf("/")) return done(Failure(std::runtime_error(badAddress)));
    // With an expiry of 1000, renewal starts from 970 on.
    if (!session->HasExpired(clock_.UtcNow().AddSeconds(renewalLeadSeconds))) return done(nullptr);
    // The device's clock may be wrong, so the old token gets its chance even when there is no new one.
    Renew(session, [done](std::exception_ptr) { done(nullptr); });
}

void Api::Renew(const SessionPtr& session, Done done) const {
    const auto tokens = std::static_pointer_cast<TokenSession>(session);
    {
        const std::lock_guard lock(tokens->mutex_);
        tokens->waiting_.push_back(std::move(done));
        // A queue that was not empty marks a renewal under way, so the first caller starts it and
        // later ones just wait.
        if (tokens->waiting_.size() > 1) return;
    }
    TryRenewals(tokens, tokens->Renewals(), [tokens](std::exception_ptr error) {
        std::unique_lock lock(tokens->mutex_);
        // Emptied before the waiters run, so that one of them can start another renewal. The lock
        // is released too, because a retry calls AuthToken, which takes this same mutex.
        const auto waiting = std::exchange(tokens->waiting_, {});
        lock.unlock();
        for (const Done& waiter : waiting) waiter(error);
    });
}

void Api::TryRenewals(std::shared_ptr<TokenSession> session, std::vector<Request> ways, Done done) const {
    if (ways.empty()) return done(Failure(ApiError(unauthorised, "Auth token invalid")));
    SendLogin(ways.front(), [=, api = *this](std::exception_ptr error, const json& reply) {
        // A refusal moves on to the next way, until the empty list ends it with 401. A transport
        // failure has status 0 and ends the attempt, as does a token that Adopt rejects.
        if (StatusOf(error) != 0) return api.TryRenewals(session, {ways.begin() + 1, ways.end()}, done);
        try {
            if (!error) session->Adopt(reply);
        } catch (const std::exception&) {
            error = std::current_exception();
        }
        done(error);
    });
}

std::unique_ptr<WebSocket> Api::OpenSocket(const Session& session, double timeout,
                                           WebSocket::Events events) const {
    const auto url = UrlOf("/ws?lang=en&status=false&format=json&token=" + UrlEscape(session.AuthToken()));
    // An unusable address makes value() throw, so Prepare has to succeed first.
    return transport_.Open(url.value(), timeout, std::move(events));
}

std::optional<Url> Api::UrlOf(const std::string& target) const {
    auto url = Url::Parse(fmt::format("{}://{}:{}{}", address_.scheme, address_.host, address_.port, target));
    // Comparing targets catches a host that spills into the path: host "a/b" would make the target
    // begin with "/b".
    return url && url->target == target ? url : std::nullopt;
}

void Api::Transmit(const Request& request, const std::string& authorization, Answered answered) const {
    const auto url = UrlOf("/v2" + request.path);
    if (!url) return answered(Failure(std::runtime_error(badAddress)), {});
    // The flag is copied, since the request may be gone when the result arrives.
    transport_.Send({request.method, *url, authorization, request.body, requestTimeoutSeconds},
                    [missingIsEmpty = request.missingIsEmpty, answered](const HttpResult& result) {
                        Interpret(result, missingIsEmpty, answered);
                    });
}

}  // namespace dizava::nakama
