/*
 * Answers the local server's HTTP requests, socket messages and datagrams. An HTTP request runs in
 * one database transaction, where it is matched to the health check, a file, a function or a
 * route, and a route's handler runs between two hooks. Code below signals failure by throwing a
 * Refusal, which becomes a reply in Serve or an error message on a socket. A socket must be let in
 * by OpenSocket before its messages arrive, because the hub then knows which player it belongs to.
 */
#include "local/calls/dispatcher.hpp"

#include "base/encoding.hpp"
#include "base/log.hpp"
#include "local/calls/hooks.hpp"
#include "local/records/chat.hpp"
#include "local/server.hpp"

namespace dizava::server {
namespace {

constexpr std::string_view functionPath = "/v2/rpc/*";
/// The code of a socket's error that a hook raised.
constexpr int hookRefused = 7;

// Codes not listed here, Internal among them, become 500.
int StatusOf(Code code) {
    switch (code) {
        case Code::InvalidArgument:
        case Code::FailedPrecondition: return 400;
        case Code::Unauthenticated: return 401;
        case Code::PermissionDenied: return 403;
        case Code::NotFound: return 404;
        case Code::AlreadyExists: return 409;
        default: return 500;
    }
}

// The body carries the numeric code beside the HTTP status; only function calls get the message a
// second time, under `error`.
HttpReply Refuse(const Target& target, Code code, const std::string& message) {
    json body{{"code", static_cast<int>(code)}, {"message", message}};
    if (target.Match(functionPath)) body["error"] = message;
    return {StatusOf(code), DumpJson(body)};
}

// "Bearer abc" gives "abc" for the prefix "Bearer ", while a header of another scheme gives an
// empty string.
std::string AfterPrefix(const std::string& text, std::string_view prefix) {
    return text.starts_with(prefix) ? text.substr(prefix.size()) : "";
}

/// A payload travels quoted as a JSON string.
std::string Unquoted(const std::string& body) {
    // An empty body becomes null, which is not a string, and is refused like an object.
    const json payload = body.empty() ? json() : ParseJson(body);
    Require(payload.is_string(), "json: cannot unmarshal object into Go value of type string");
    return payload.get<std::string>();
}

}  // namespace

// `runtime_` is built on `world_`, and members are initialised in the order of their declaration,
// so `world_` has to be declared first.
Dispatcher::Dispatcher(const ServerOptions& options, const Clock& clock, Gate gate)
    : gate_(std::move(gate)),
      world_(options.dataFolder / "backend.sqlite", clock),
      runtime_(world_, options.functionsFolder),
      content_(options.dataFolder, options.assetsFolder) {}

HttpReply Dispatcher::Serve(const HttpRequest& request) {
    const Target target(request.target);
    try {
        HttpReply reply;
        // A Refusal passes out through the transaction before it becomes a reply. SocketReceived
        // treats a hook's refusal differently and catches it inside, to keep what the hook wrote.
        world_.db.Transact([&] { reply = Answer(request, target); });
        return reply;
    } catch (const Refusal& refusal) {
        return Refuse(target, refusal.code, refusal.what());
    } catch (const MalformedJson& error) {
        return Refuse(target, Code::InvalidArgument, error.what());
    } catch (const std::exception& error) {
        // The details go to the log alone; the client gets a fixed message.
        LogError("The local server could not serve a request: {}", error.what());
        return Refuse(target, Code::Internal, "Internal server error.");
    }
}

HttpReply Dispatcher::Answer(const HttpRequest& request, const Target& target) {
    // Files are looked up before functions and routes, so a file with the same path wins for GET
    // and HEAD.
    if (request.method == "GET" || request.method == "HEAD") {
        if (target.Match("/healthcheck")) return {200, "{}"};
        if (auto file = content_.Find(target)) return std::move(*file);
    }
    // The part under the star names the function: "/v2/rpc/fill" calls "fill". Other methods on
    // this path fall through to the routes.
    if (const auto id = target.Match(functionPath);
        id && (request.method == "GET" || request.method == "POST"))
        return CallFunction(request, target, id->front());
    // The first route whose method and path both match is taken, so the order of the tables
    // matters where paths overlap.
    for (const auto routes : {Routes(), MissingRoutes()})
        for (const Route& route : routes)
            if (const auto names = route.method == request.method ? target.Match(route.path) : std::nullopt)
                return Follow(route, request,
                              {.world = world_,
                               .gate = gate_,
                               .target = target,
                               .names = *names,
                               .throughProxy = request.throughProxy});
    throw Refusal(Code::NotFound, "Not Found");
}

HttpReply Dispatcher::CallFunction(const HttpRequest& request, const Target& target, const std::string& id) {
    const Player caller = RequireSession(request.authorization);
    // With `unwrap`, the body and the result travel as they are. Without it, the payload comes in
    // as a quoted string and the result goes back as text under `payload`.
    if (target.Has("unwrap")) return {200, runtime_.Call(id, caller, request.body)};
    const std::string payload = request.method == "GET" ? "" : Unquoted(request.body);
    return {200, DumpJson({{"payload", runtime_.Call(id, caller, payload)}})};
}

HttpReply Dispatcher::Follow(const Route& route, const HttpRequest& request, Call call) {
    // Credentials are checked before the body is parsed, so a malformed body without a login gets
    // 401 and not 400.
    if (route.access == Route::Access::ServerKey)
        RequireServerKey(request.authorization);
    else
        call.caller = RequireSession(request.authorization);
    if (!request.body.empty()) call.body = ParseJson(request.body);
    const json asked = HookRequest(route.hook, call.target, call.names, call.body);
    // The hook may change the request or, by giving nothing, turn it away as not found.
    const auto allowed = runtime_.Before(route.hook.name, call.caller, asked);
    if (!allowed) throw Refusal(Code::NotFound, "Requested resource was not found.");
    // Checked after the hook, so the hook of a route without a handler still runs.
    if (route.answer == nullptr) throw Refusal(Code::NotFound, "Not Found");
    // The client's own body is kept unless the hook changed something.
    if (*allowed != asked) call.body = BodyOf(route.hook, call.target, *allowed);
    const json reply = route.answer(call);
    const json answered = reply.is_null() ? json::object() : ForClient(reply);
    // The second hook sees the request as the first one left it, and the same reply that the
    // client gets.
    runtime_.After(route.hook.name, call.caller, answered, *allowed);
    return {200, DumpJson(answered)};
}

bool Dispatcher::HasLogin(const std::string& authorization) const {
    return gate_.sessions.Verify(AfterPrefix(authorization, "Bearer "), world_.Now()).has_value();
}

// A missing header and a bad token both give 401, with different messages.
Player Dispatcher::RequireSession(const std::string& authorization) const {
    if (authorization.empty()) throw Refusal(Code::Unauthenticated, "Auth token required");
    const auto player = gate_.sessions.Verify(AfterPrefix(authorization, "Bearer "), world_.Now());
    if (!player) throw Refusal(Code::Unauthenticated, "Auth token invalid");
    return *player;
}

void Dispatcher::RequireServerKey(const std::string& authorization) const {
    if (authorization.empty()) throw Refusal(Code::Unauthenticated, "Server key required");
    // Credentials have the form "key:password" and are cut at the last colon, so a key may itself
    // contain colons. Text that is not Base64 counts as empty.
    const std::string credentials = FromBase64(AfterPrefix(authorization, "Basic ")).value_or("");
    if (!SameSecret(credentials.substr(0, credentials.rfind(':')), gate_.serverKey))
        throw Refusal(Code::Unauthenticated, "Server key invalid");
}

// Gives nothing when the socket may open, and otherwise the reply to refuse it with. The token
// comes from the address, not from a header.
std::optional<HttpReply> Dispatcher::OpenSocket(const HttpRequest& request, Peer& peer) {
    const Target target(request.target);
    if (!target.Match("/ws")) return Refuse(target, Code::NotFound, "Not Found");
    const auto player = gate_.sessions.Verify(target.Text("token"), world_.Now());
    if (!player) return HttpReply{401, "Missing or invalid token\n", "text/plain; charset=utf-8"};
    world_.hub.Add(peer, *player);
    return std::nullopt;
}

void Dispatcher::SocketReceived(Peer& peer, const std::string& text) {
    json envelope;
    try {
        envelope = ParseJson(text);
    } catch (const MalformedJson&) {
        return peer.Close();
    }
    // An envelope holds one message. One that named two could pass the hook of one kind and reach the
    // handler of the other, so an envelope of any other shape closes the socket before a hook sees it.
    const std::string kind = KindOf(envelope);
    if (kind.empty()) return peer.Close();
    std::optional<json> allowed;
    std::optional<Refusal> refused;
    // Sends back the `cid` of the message, so that the client can tell which one failed. The
    // socket stays open.
    const auto refuse = [&](int code, const char* message) {
        Hub::Send(peer,
                  {{"cid", FieldAt(envelope, "cid")}, {"error", {{"code", code}, {"message", message}}}});
    };
    try {
        world_.db.Transact([&] {
            // A real server keeps each write as it is made, so what a hook wrote before it refused the
            // message stays: a refusal may set a player's budget right.
            try {
                allowed = runtime_.BeforeMessage(MessageName(kind), world_.hub.PlayerOf(peer), envelope);
            } catch (const Refusal& refusal) {
                refused = refusal;
                // Returning normally ends the transaction without an exception, and the refusal is
                // sent after it.
                return;
            }
            // A hook may change what a message says but not its kind, which would reach another
            // kind's handler. This one throws out of the transaction.
            if (allowed && KindOf(*allowed) != kind)
                throw Refusal(Code::Internal, "Runtime function returned invalid data.");
        });
    } catch (const Refusal& refusal) {
        return refuse(static_cast<int>(refusal.code), refusal.what());
    }
    // Whatever code a hook raises, a real server tells that a function refused the message.
    if (refused) return refuse(hookRefused, refused->what());
    // The hook gave nothing: the socket closes without an error message, where an HTTP request
    // would get a 404.
    if (!allowed) return peer.Close();
    // The handler runs after the hook's transaction has ended, on the message as the hook left it.
    HandleFrame(world_, peer, *allowed);
}

std::string Dispatcher::AnswerDatagram(std::string_view datagram) {
    // Depends on the datagram and the world's clock alone, with no login asked for.
    return AnswerTimeQuery(datagram, world_.clock.UtcNow());
}

}  // namespace dizava::server
