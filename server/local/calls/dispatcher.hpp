/*
 * Declares the entry point for HTTP requests, socket messages and datagrams, which share one
 * World, one function runtime and one content host. The private functions divide an HTTP request
 * into credential checks, server function calls and calls that follow a route.
 */
#pragma once

#include "local/calls/routes.hpp"
#include "local/content.hpp"
#include "local/lua/runtime.hpp"

namespace dizava::server {

struct ServerOptions;

/// Checks who is calling and hands each request to its handler, as one transaction.
class Dispatcher final : public Service {
public:
    Dispatcher(const ServerOptions& options, const Clock& clock, Gate gate);

    HttpReply Serve(const HttpRequest& request) override;
    bool HasLogin(const std::string& authorization) const override;
    std::optional<HttpReply> OpenSocket(const HttpRequest& request, Peer& peer) override;
    void SocketReceived(Peer& peer, const std::string& text) override;
    void SocketClosed(Peer& peer) override { world_.hub.Remove(peer); }
    std::string AnswerDatagram(std::string_view datagram) override;

private:
    HttpReply Answer(const HttpRequest& request, const Target& target);
    HttpReply CallFunction(const HttpRequest& request, const Target& target, const std::string& id);
    HttpReply Follow(const Route& route, const HttpRequest& request, Call call);
    Player RequireSession(const std::string& authorization) const;
    void RequireServerKey(const std::string& authorization) const;

    const Gate gate_;
    // Members are built in this order and destroyed in reverse, so the world exists before the
    // runtime and the content host and outlives both.
    World world_;
    Runtime runtime_;
    ContentHost content_;
};

}  // namespace dizava::server
