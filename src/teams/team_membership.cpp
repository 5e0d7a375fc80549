// Which team the player is in, and its chat channel.
#include <nlohmann/json.hpp>

#include "base/json_fields.hpp"
#include "gameplay/shortcuts.hpp"
#include "online/nakama_session_manager.hpp"
#include "teams/chat_help_controller.hpp"
#include "teams/team_button_controller.hpp"
#include "teams/team_chat_tab.hpp"
#include "teams/team_members_tab.hpp"
#include "teams/team_menu_ui.hpp"
#include "teams/team_records.hpp"

namespace dizava {
namespace {

// The id is taken by value, so its text lives in the coroutine frame across the wait even if the
// caller's string, which may belong to the hub's state, changes meanwhile.
Sequence LeaveGroup(std::string groupId, int groupState) {
    // Doubled braces are fmt's escape for literal ones. DumpJson supplies the quotes around the
    // id, so id abc with state 2 gives {"teamId":"abc","teamUserState":2}.
    const std::string payload =
        fmt::format(R"({{"teamId":{},"teamUserState":{}}})", DumpJson(groupId), groupState);
    const std::string reply = co_await Online().Rpc("rcp_leave_group", payload);
    LogInfo("{}", reply);
}

}  // namespace

std::optional<int> TeamMenuUIState::RequestTo(const std::string& groupId) const {
    for (const nakama::UserGroup& membership : UserGroups) {
        if (membership.Group.Id == groupId) return membership.State;
    }
    return std::nullopt;
}

void TeamMenuUIState::ForgetRequestTo(const std::string& groupId) {
    std::erase_if(UserGroups, [&](const auto& membership) { return membership.Group.Id == groupId; });
}

const nakama::Group& TeamMenuUI::OwnTeam() const {
    if (!state.UserClan) throw std::runtime_error("the player has no team");
    return *state.UserClan;
}

const std::string& TeamMenuUI::ChannelId() const {
    if (!Channel) throw std::runtime_error("the team's chat has not been joined");
    return Channel->Id;
}

void TeamMenuUI::CheckGroupStartUp() {
    if (Progress().highestPuzzleIndex() >= TeamStartLevel) Run(CheckAtStartUp());
}

Sequence TeamMenuUI::CheckAtStartUp() {
    // CheckGroup also returns true for a player without a team, who has no chat to join, so
    // membership needs its own test before the messages are asked for.
    if (!co_await CheckGroup() || !HasUserTeam()) co_return;
    try {
        co_await CheckUnreadMessages();
    } catch (const std::exception& error) {
        LogInfo("son okundu mesaj bilgisi alnirken hata olustu {}", error.what());
    }
}

Sequence TeamMenuUI::CheckUnreadMessages() {
    const std::string lastRead = TeamChatTab::GetLastReadChannelMessageDate();
    const auto messages =
        co_await Online().Client().ListChannelMessagesAsync(Online().Session, ChannelId(), chatHistoryLength);
    if (messages.empty()) co_return;
    if (TeamChatTab::ParseServerDateString(messages.front().CreateTime) >
        TeamChatTab::ParseServerDateString(lastRead))
        TeamButtonController::instance->EnableNotiIcon(true);
}

Task<bool> TeamMenuUI::CheckGroup() {
    TeamResultReady = false;
    try {
        co_await LoadUserGroups();
    } catch (const std::exception& error) {
        LogError("ChceckGroup Grup bilgisi alinirken hata olustu {}", error.what());
    }
    TeamResultReady = true;
    co_return co_await JoinChat();
}

Sequence TeamMenuUI::LoadUserGroups() {
    const auto memberships = co_await Online().Client().ListUserGroupsAsync(Online().Session, 30);
    // Cleared only once the reply is there: a call that throws leaves the former requests in
    // place.
    state.UserGroups.clear();
    for (const nakama::UserGroup& membership : memberships) {
        if (IsInTeam(membership.State)) {
            state.UserClan = membership.Group;
            state.UserClanRank = membership.State;
        } else {
            state.UserGroups.push_back(membership);
        }
    }
}

Task<bool> TeamMenuUI::JoinChat() {
    ListenToSocket();
    try {
        if (HasUserTeam()) co_await JoinOwnChannel();
    } catch (const std::exception& error) {
        LogError("The team's chat was not joined: {}", error.what());
        co_return false;
    }
    // Started without waiting, so the replay does not hold up the caller. A player without a team
    // gets here as well; a failed join does not.
    Run(ReplayNotifications());
    co_return true;
}

Sequence TeamMenuUI::JoinOwnChannel() {
    const std::string teamId = OwnTeam().Id;
    if (Channel && Channel->GroupId != teamId) LeaveChannel();
    const nakama::Channel joined = co_await Online().Socket().JoinGroupChatAsync(teamId);
    // The team may have been left or changed during the wait. The channel just joined is then
    // given up, and Channel and roomUsers stay as they are.
    if (!state.IsOwnTeam(teamId)) {
        Online().Socket().LeaveChatAsync(joined);
        co_return;
    }
    Channel = joined;
    roomUsers = joined.Presences;
    roomUsers.push_back(joined.Self);
    CountRoomUsers();
}

// Works without a channel too: what is kept for the team's chat is emptied all the same. Delivery
// stops before its queue is cleared, and the count is taken after the room list is empty.
void TeamMenuUI::LeaveChannel() {
    if (Channel) Online().Socket().LeaveChatAsync(*Channel);
    Channel.reset();
    roomUsers.clear();
    delivering_.Stop();
    inbox_.clear();
    CountRoomUsers();
    membersTab->Forget();
    Helps().UserHelps.clear();
}

void TeamMenuUI::ForgetTeam() {
    // Emptied before the channel is left: a JoinOwnChannel still waiting for its reply then finds
    // that the team is no longer the player's, and gives up the channel it gets.
    state.UserClan.reset();
    state.UserClanRank = -1;
    LeaveChannel();
    TeamButtonController::instance->SetTeamBadge();
    if (IsOpen()) CloseTeamMenu();
}

Sequence TeamMenuUI::WithdrawRequest(std::string groupId) {
    co_await LeaveGroup(groupId, state.RequestTo(groupId).value_or(-1));
    state.ForgetRequestTo(groupId);
}

Sequence TeamMenuUI::LeaveTeam() {
    // A call that throws skips ForgetTeam, so a failed attempt to leave keeps the team, its chat
    // and the open menu.
    co_await LeaveGroup(OwnTeam().Id, state.UserClanRank);
    ForgetTeam();
}

}  // namespace dizava
