#pragma once

#include "engine/sequence.hpp"
#include "platform/backend_types.hpp"

/// Listings of a board's records in the current session. One that fails is logged and gives nothing.
namespace dizava::LeaderboardManager {

using Page = std::optional<nakama::RecordList>;
using OwnerRecords = std::optional<std::vector<nakama::Record>>;

Task<Page> GetLeaderboardRecordsAsync(std::string boardId, int limit, std::string cursor = "");
Task<Page> GetLeaderboardRecordsAroundOwnerAsync(std::string boardId, std::string ownerId, int limit);
/// Includes the player's own record.
Task<OwnerRecords> GetFriendsLeaderboarsAsync(std::string boardId, std::vector<nakama::Friend> friends);
/// The records of a group's first `limit` users.
Task<OwnerRecords> GetClanLeaderboarsAsync(std::string boardId, std::string groupId, int limit);

/// For friends, or a group's users.
template <class Entry>
std::vector<std::string> IdsOf(const std::vector<Entry>& entries) {
    std::vector<std::string> ids;
    for (const Entry& entry : entries) ids.push_back(entry.User.Id);
    return ids;
}

}  // namespace dizava::LeaderboardManager
