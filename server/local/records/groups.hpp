#pragma once

#include "local/records/world.hpp"

/// Where there is a `callerId`, that player must lead or administer the group; `serverId` always may.
namespace dizava::server {

/// `fields` has name and optionally creator_id, lang_tag, description, avatar_url, open, metadata and
/// max_count.
json CreateGroup(World& world, const std::string& leaderId, const json& fields);
/// An absent field keeps its value, and so does an empty text.
void UpdateGroup(World& world, const std::string& callerId, const std::string& id, const json& fields);
void DeleteGroup(World& world, const std::string& id);
/// Null when there is none.
json FindGroup(World& world, const std::string& id);

/// A slice of a listing.
struct Paging {
    int limit = 100;
    std::string cursor;
};

/// Gives groups and cursor. `name` is a case-blind SQL pattern whose leading "%" is dropped, or empty for
/// all.
json ListGroups(World& world, const std::string& name, const Paging& paging);
/// Gives user_groups and cursor. `state` is a number, or null for all; likewise below.
json ListUserGroups(World& world, const std::string& userId, const json& state, const Paging& paging);
/// Gives group_users and cursor.
json ListGroupUsers(World& world, const std::string& groupId, const json& state, const Paging& paging);

/// A join request does not count.
bool IsMember(World& world, const std::string& groupId, const std::string& userId);
/// Refuses anyone else.
void RequireManager(World& world, const std::string& callerId, const std::string& groupId);
void JoinGroup(World& world, const std::string& groupId, const std::string& userId);
void LeaveGroup(World& world, const std::string& groupId, const std::string& userId);
void AddToGroup(World& world, const std::string& callerId, const std::string& groupId,
                const std::string& userId);
void PromoteInGroup(World& world, const std::string& callerId, const std::string& groupId,
                    const std::string& userId);
void KickFromGroup(World& world, const std::string& callerId, const std::string& groupId,
                   const std::string& userId);

}  // namespace dizava::server
