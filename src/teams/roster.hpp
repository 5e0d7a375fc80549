#pragma once

#include "engine/sequence.hpp"
#include "platform/backend_types.hpp"

namespace dizava {

struct GroupMember {
    nakama::GroupUser User;
    /// On the all-time board.
    std::optional<nakama::Record> leaderboardRecord;

    const std::string& Id() const { return User.User.Id; }
    int64_t Score() const { return leaderboardRecord ? leaderboardRecord->Score : 0; }
    bool IsRequest() const { return User.State == nakama::GroupState::JoinRequest; }
};

/// Without join requests; the best score first, and last those who have none. Ties keep their order.
std::vector<GroupMember> RankMembers(std::vector<GroupMember> users);

/// The users of one team.
struct Roster {
    /// As the server lists them, join requests included.
    std::vector<GroupMember> list;
    /// Ranked; absent until a fetch has succeeded.
    std::optional<std::vector<GroupMember>> groupMembers;

    /// Throws when a call fails. With `membersOnly`, `list` keeps only the leader and the members.
    Sequence Fetch(std::string groupId, bool membersOnly);
    void Forget() { *this = {}; }
    /// In `list`, or null.
    const GroupMember* Find(const std::string& userId) const;
    /// These two are of `groupMembers`.
    std::vector<std::string> MemberIds() const;
    int64_t TotalScore() const;
};

}  // namespace dizava
