/*
 * Keeps who belongs to a group and in which state: 0 leads, 1 administers, 2 is a member, 3 has
 * asked to join. A lower number ranks higher, so rights are decided by comparing states. Changes
 * write the members table, then post a notice to the group's channel or notify players. None of
 * these functions opens a transaction itself, so the deferred work waits for the one that the
 * caller opens with Transact.
 */
#include "local/records/accounts.hpp"
#include "local/records/chat.hpp"
#include "local/records/groups.hpp"
#include "local/records/notifications.hpp"
#include "platform/backend_types.hpp"

namespace dizava::server {
namespace {

using nakama::GroupState;
using nakama::MessageCode;

// Above every real state, so that someone with no row fails each "at most" comparison without a
// check of its own.
constexpr int stranger = 99;
constexpr int addedCode = -4, joinRequestCode = -5;

int64_t StateOf(World& world, const std::string& groupId, const std::string& userId) {
    return IntegerAt(
        world.db.Row("SELECT state FROM members WHERE group_id = ? AND user_id = ?", groupId, userId),
        "state", stranger);
}

// The unique pair of group and user makes REPLACE drop the old row, so a player has one state per
// group. The new row gets a new position, which puts a promoted player behind those already in
// that state.
void SetState(World& world, const std::string& groupId, const std::string& userId, int64_t state) {
    world.db.Run("REPLACE INTO members VALUES (NULL, ?, ?, ?)", groupId, userId, state);
}

bool IsOnlyLeader(World& world, const std::string& groupId, const std::string& userId) {
    const json leaders =
        world.db.Rows("SELECT user_id FROM members WHERE group_id = ? AND state = 0", groupId);
    return leaders.size() == 1 && TextAt(leaders[0], "user_id") == userId;
}

/// An admin cannot act on a leader.
bool Outranks(World& world, const std::string& callerId, const std::string& groupId, int64_t state) {
    // Equal rank is enough: an admin (1) may act on an admin or a member (2), but not on a leader
    // (0).
    return callerId == serverId || StateOf(world, groupId, callerId) <= state;
}

json RequireRoom(World& world, const std::string& groupId) {
    const json group = FindGroup(world, groupId);
    if (group.is_null()) throw Refusal(Code::NotFound, "Group not found.", "group not found");
    // Join requests are not in edge_count. With a max_count of 100, the hundredth member gets in
    // and the next is refused.
    if (group["edge_count"] >= group["max_count"])
        throw Refusal(Code::InvalidArgument, "Group is full.", "group is full");
    return group;
}

// The notice is sent in the name of the player it concerns, not of the caller who acted.
void PostNotice(World& world, const std::string& groupId, const std::string& userId, int code) {
    PostMessage(world, groupId, RequirePlayer(world, userId), code, "{}");
}

void Remove(World& world, const std::string& groupId, const std::string& userId) {
    world.db.Run("DELETE FROM members WHERE group_id = ? AND user_id = ?", groupId, userId);
    // Waits for the commit, so a removal that is rolled back does not cut the player off. The ids
    // are copied because the action outlives the arguments.
    world.db.AfterCommit([&world, groupId, userId] { world.hub.Expel(userId, groupId); });
}

}  // namespace

bool IsMember(World& world, const std::string& groupId, const std::string& userId) {
    return StateOf(world, groupId, userId) <= GroupState::Member;
}

// A group that does not exist has no member rows, so it meets the same refusal as a lack of
// rights.
void RequireManager(World& world, const std::string& callerId, const std::string& groupId) {
    if (callerId != serverId && StateOf(world, groupId, callerId) > GroupState::Admin)
        throw Refusal(Code::NotFound, "Group not found or permission denied.", "group permission denied");
}

void JoinGroup(World& world, const std::string& groupId, const std::string& userId) {
    // Any existing row ends the call, so asking twice does not notify the managers twice and a
    // leader is not reset to member.
    if (StateOf(world, groupId, userId) != stranger) return;
    const bool open = FlagAt(RequireRoom(world, groupId), "open");
    // An open group admits at once; a closed one stores a request, which AddToGroup later turns
    // into membership.
    SetState(world, groupId, userId, open ? GroupState::Member : GroupState::JoinRequest);
    if (open) return PostNotice(world, groupId, userId, MessageCode::Joined);
    const std::string username = RequirePlayer(world, userId).username;
    for (const json& manager :
         world.db.Rows("SELECT user_id FROM members WHERE group_id = ? AND state < 2", groupId))
        Notify(world, {TextAt(manager, "user_id"),
                       "User " + username + " wants to join your group",
                       {{"group_id", groupId}, {"username", username}},
                       joinRequestCode,
                       userId});
}

void LeaveGroup(World& world, const std::string& groupId, const std::string& userId) {
    if (StateOf(world, groupId, userId) == stranger) return;
    // The last leader has to promote someone else to leader before leaving, so the group is not
    // left without one.
    Require(!IsOnlyLeader(world, groupId, userId), "user is last group superadmin");
    PostNotice(world, groupId, userId, MessageCode::Left);
    Remove(world, groupId, userId);
}

void AddToGroup(World& world, const std::string& callerId, const std::string& groupId,
                const std::string& userId) {
    RequireManager(world, callerId, groupId);
    // Without this, adding a leader or an admin again would lower them to member. A join request
    // does not stop here and is accepted below.
    if (IsMember(world, groupId, userId)) return;
    const std::string name = TextAt(RequireRoom(world, groupId), "name");
    SetState(world, groupId, userId, GroupState::Member);
    PostNotice(world, groupId, userId, MessageCode::Added);
    Notify(world, {userId,
                   "You've been added to group " + name,
                   {{"group_id", groupId}, {"name", name}},
                   addedCode,
                   callerId});
}

void PromoteInGroup(World& world, const std::string& callerId, const std::string& groupId,
                    const std::string& userId) {
    RequireManager(world, callerId, groupId);
    const int64_t state = StateOf(world, groupId, userId);
    // The caller must hold at least the rank being given: an admin can raise a member from 2 to 1,
    // but only a leader or the server can raise an admin to 0. Requests and strangers are passed
    // over.
    if (state == GroupState::Leader || state > GroupState::Member ||
        !Outranks(world, callerId, groupId, state - 1))
        return;
    SetState(world, groupId, userId, state - 1);
    PostNotice(world, groupId, userId, MessageCode::Promoted);
}

void KickFromGroup(World& world, const std::string& callerId, const std::string& groupId,
                   const std::string& userId) {
    RequireManager(world, callerId, groupId);
    const int64_t state = StateOf(world, groupId, userId);
    // Unlike LeaveGroup, this passes over the last leader silently instead of refusing.
    if (state == stranger || IsOnlyLeader(world, groupId, userId) ||
        !Outranks(world, callerId, groupId, state))
        return;
    // Removing a join request declines it, which the channel is not told.
    if (state != GroupState::JoinRequest) PostNotice(world, groupId, userId, MessageCode::Kicked);
    Remove(world, groupId, userId);
}

}  // namespace dizava::server
