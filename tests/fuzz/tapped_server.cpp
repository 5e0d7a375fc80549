/*
 * Sits between a loopback listener and the dispatcher that does the server's work. Requests and
 * frames are recorded on the way in, and a chosen share of the answers is damaged on the way out.
 * Each socket peer is wrapped in a TappedPeer, which the dispatcher sees in its place, so that
 * pushed frames pass through DamagedFrame. Unplug ends the listening and hands over the
 * dispatcher.
 */
#include "fuzz/tapped_server.hpp"

#include <regex>

#include "base/json_fields.hpp"

namespace dizava {

using namespace server;

namespace {

constexpr int64_t week = 7 * 24 * 3600;

std::string KindOf(const HttpRequest& request) {
    // Drops ids and query values, so requests that differ only in these share a key and the latest
    // replaces the one before. A GET of "/a?limit=10&name=x" becomes "GET/a?limit&name".
    static const std::regex particulars("[0-9a-f-]{36}|=[^&]*");
    return request.method + std::regex_replace(request.target.substr(0, 200), particulars, "");
}

}  // namespace

TappedServer::TappedServer(const std::filesystem::path& dataFolder, const Clock& clock)
    : dispatcher_({.dataFolder = dataFolder}, clock,
                  {"key", {"session", week}, {"refresh", week}, TestProfiles::Loopback}),
      listener_(Listener::Bind("127.0.0.1", 0, 0)) {
    // Started last, when the other members exist, since requests may arrive at once. Port 0 lets
    // the system choose a free port.
    listener_->Start(*this);
}

Dispatcher& TappedServer::Unplug() {
    listener_.reset();
    // The dispatcher may still send to these wrappers, but the peers behind them went with the
    // listener, so sending must stop here.
    for (auto& [peer, tapped] : peers_) tapped.gone = true;
    return dispatcher_;
}

HttpReply TappedServer::Serve(const HttpRequest& request) {
    requests[KindOf(request)] = request;
    HttpReply reply = dispatcher_.Serve(request);
    if (Damages()) reply.body = mutator_.Mutate(reply.body);
    // Two draws must succeed, so a share of 0.4 changes the status in 16% of replies. The new one
    // is 200 or 400 to 409.
    if (Damages() && Damages())
        reply.status = mutator_.random.Chance(0.5f) ? 200 : mutator_.random.Range(400, 410);
    return reply;
}

std::optional<HttpReply> TappedServer::OpenSocket(const HttpRequest& request, Peer& peer) {
    // try_emplace keeps an existing entry, so one left under the same address would otherwise be
    // used with its old opening.
    peers_.erase(&peer);
    return dispatcher_.OpenSocket(request, peers_.try_emplace(&peer, *this, peer, request).first->second);
}

void TappedServer::SocketReceived(Peer& peer, const std::string& text) {
    TappedPeer& tapped = peers_.at(&peer);
    if (text.find("\"ping\"") == text.npos) frames.emplace_back(tapped.opening, text);
    dispatcher_.SocketReceived(tapped, text);
}

void TappedServer::SocketClosed(Peer& peer) {
    // The dispatcher is told first, as it was given a reference to the wrapper that the next line
    // destroys.
    dispatcher_.SocketClosed(peers_.at(&peer));
    peers_.erase(&peer);
}

std::string TappedServer::AnswerDatagram(std::string_view datagram) {
    const std::string answer = dispatcher_.AnswerDatagram(datagram);
    // An empty answer is not sent, and would be waited for in real time.
    return Damages() ? mutator_.MutateBytes(answer) + '\0' : answer;
}

/// An answer keeps its request's id, since a missing answer too would be waited for in real time.
std::string TappedServer::DamagedFrame(std::string text) {
    json frame = json::parse(text);
    if (frame.contains("pong") || !Damages()) return text;
    if (!frame.contains("cid")) return DumpJson(json::parse(mutator_.Mutate(text), nullptr, false));
    for (const auto& [key, value] : frame.items())
        if (key != "cid") mutator_.MutateValue(value);
    return DumpJson(frame);
}

}  // namespace dizava
