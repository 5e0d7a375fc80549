#pragma once

#include "local/calls/routes.hpp"

namespace dizava::server {

/// The request of a call as a real server gives it to a hook: the path's segments, the query's parameters
/// and the body, by the names of its protocol. Numbers and flags in the query are read as such.
json HookRequest(const HookShape& shape, const Target& target, const std::vector<std::string>& segments,
                 const json& body);

/// The body in a request that a hook gave back. A hook's changes to the path and the query are not taken.
json BodyOf(const HookShape& shape, const Target& target, const json& request);

/// The hook's name of a kind of message on the socket, such as "ChannelJoin" for "channel_join".
std::string MessageName(const std::string& kind);

}  // namespace dizava::server
