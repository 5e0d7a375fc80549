/*
 * Loads a team's users in two calls, first the users and then their all-time scores, and keeps
 * them both as listed and as ranked. Lookups by id read the plain list, while ids and totals come
 * from the ranking, which is replaced only when both calls have succeeded.
 */
#include "teams/roster.hpp"

#include <algorithm>

#include "online/nakama_session_manager.hpp"
#include "teams/team_records.hpp"

namespace dizava {

std::vector<GroupMember> RankMembers(std::vector<GroupMember> users) {
    std::erase_if(users, [](const GroupMember& user) { return user.IsRequest(); });
    // Having a record counts before the score, so 0, none and 50 are ranked as 50, 0, none.
    std::ranges::stable_sort(users, std::greater(), [](const GroupMember& member) {
        return std::pair(member.leaderboardRecord.has_value(), member.Score());
    });
    return users;
}

Sequence Roster::Fetch(std::string groupId, bool membersOnly) {
    std::vector<GroupMember> users;
    std::vector<std::string> ownerIds;
    const auto listed = co_await Online().Client().ListGroupUsersAsync(Online().Session, groupId, 50);
    for (const nakama::GroupUser& user : listed) {
        if (membersOnly && !IsInTeam(user.State)) continue;
        // Join requests stay among the users, but no score is asked for them.
        if (!users.emplace_back(GroupMember{user}).IsRequest()) ownerIds.push_back(user.User.Id);
    }
    // Set before the second call: if that fails, the list is new and the ranking is still the old
    // one. These copies carry no leaderboard record, so their Score() is 0.
    list = users;
    const auto records = co_await Online().Client().ListLeaderboardOwnerRecordsAsync(
        Online().Session, "global_alltime_leaderboard", ownerIds);
    for (const nakama::Record& record : records) {
        const auto owner = std::ranges::find(users, record.OwnerId, &GroupMember::Id);
        // A record whose owner is not among the users is dropped.
        if (owner != users.end()) owner->leaderboardRecord = record;
    }
    groupMembers = RankMembers(std::move(users));
}

const GroupMember* Roster::Find(const std::string& userId) const {
    const auto found = std::ranges::find(list, userId, &GroupMember::Id);
    return found == list.end() ? nullptr : &*found;
}

std::vector<std::string> Roster::MemberIds() const {
    std::vector<std::string> ids;
    if (!groupMembers) return ids;
    for (const GroupMember& member : *groupMembers) ids.push_back(member.Id());
    return ids;
}

int64_t Roster::TotalScore() const {
    int64_t total = 0;
    if (!groupMembers) return total;
    // Each score is held between 0 and INT32_MAX, so a negative one takes nothing off the total.
    // Fifty full scores make about 107 billion, which int64_t holds easily.
    for (const GroupMember& member : *groupMembers)
        total += std::clamp<int64_t>(member.Score(), 0, INT32_MAX);
    return total;
}

}  // namespace dizava
