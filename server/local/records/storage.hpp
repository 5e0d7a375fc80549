#pragma once

#include "local/records/world.hpp"

/// `callerId` is the player on whose behalf it happens; `serverId` passes every permission.
namespace dizava::server {

/// `object` has collection, key, value and optionally version and the two permissions. Gives its
/// acknowledgement.
json WriteObject(World& world, const std::string& callerId, const std::string& ownerId, const json& object);
/// An id without user_id names an object of the server. Missing and forbidden objects are dropped.
json ReadObjects(World& world, const std::string& callerId, const json& ids);

}  // namespace dizava::server
