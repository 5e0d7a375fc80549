/*
 * Signs a test player in through the real client and turns its asynchronous calls into blocking
 * ones by waiting on each reply. Most team and score methods go through Rpc, which calls a server
 * function by name and parses its JSON reply. Socket events are gathered by handlers into lists
 * under a mutex, from which the Take methods of the header empty them.
 */
#include "support/backend/test_player.hpp"

#include "base/encoding.hpp"

namespace dizava {

using nlohmann::json;

// The device id is a hash of the name, so the same name signs in to the same account again. The
// initializers depend on each other in order: client, session, then id and socket. The socket is
// declared last in the class and so destroyed first, while the lists and the mutex that its
// handlers use still exist.
TestPlayer::TestPlayer(nakama::Backend& backend, const nakama::ServerAddress& address,
                       const std::string& name, const std::string& deviceName)
    : deviceId("device-" + ToHex(Md5(deviceName.empty() ? name : deviceName))),
      client(backend.NewClient(address)),
      session(client->AuthenticateDeviceAsync(deviceId, true).Get()),
      id(session->UserId()),
      socket_(client->NewSocket()) {
    // Makes a handler that appends to one list. It holds a reference to the member itself, so it
    // stays valid after this lambda returns.
    const auto keepIn = [this](auto& events) {
        return [this, &events](const auto& event) {
            const std::lock_guard lock(mutex_);
            events.push_back(event);
        };
    };
    socket_->OnChannelMessage(keepIn(messages_));
    socket_->OnChannelPresence(keepIn(presenceEvents_));
    socket_->OnNotification(keepIn(notifications_));
    // An account that has a display name was set up earlier and keeps its profile.
    if (!client->GetAccountAsync(session).Get().User.DisplayName.empty()) return;
    client->UpdateAccountAsync(session, {.DisplayName = name, .Location = "TR34"}).Get();
    Rpc("UpdateMetaData2", {{"avatar_index", 1}, {"season", "2025-2026"}, {"points", {0, 0, 0, 0}}});
}

json TestPlayer::Rpc(const std::string& function, const json& payload) {
    // Without the special case a null payload would be sent as the text "null".
    return json::parse(client->RpcAsync(session, function, payload.is_null() ? "" : payload.dump()).Get());
}

int TestPlayer::PostScore(int total, int monthly, const std::string& location) {
    // The account is updated only when the region differs from the last one used here. The new
    // region is noted after the reply, so a failed update is tried again by the next call.
    if (location != region_) {
        client->UpdateAccountAsync(session, {.Location = location}).Get();
        region_ = location;
    }
    return Rpc("post_leaderboard_score",
               {{"GlobalScore", total}, {"MontlyScore", monthly}, {"Location", location}})
        .at("rankOfMonthlyRegion");
}

json TestPlayer::TeamForm(const std::string& name, bool open, int requiredScore) {
    return {{"teamName", name},
            {"teamDesc", "Hoş geldin!"},
            {"teamBadge", "0-0-2-0-4-10"},
            {"requiredScore", requiredScore},
            {"isOpen", open}};
}

std::string TestPlayer::CreateTeam(const std::string& name, bool open, int requiredScore) {
    return Rpc("rcp_create_group", TeamForm(name, open, requiredScore)).at("group_id");
}

void TestPlayer::JoinTeam(const std::string& teamId) {
    Rpc("rcp_join_group", {{"teamId", teamId}});
}

void TestPlayer::LeaveTeam(const std::string& teamId) {
    // The function wants the player's present state in the team, so this costs a lookup first; a
    // stranger sends -1.
    Rpc("rcp_leave_group", {{"teamId", teamId}, {"teamUserState", StateIn(teamId)}});
}

void TestPlayer::Accept(const std::string& teamId, const TestPlayer& requester) {
    Rpc("rcp_promote_user", {{"teamId", teamId}, {"promotedUserId", requester.id}});
}

int TestPlayer::StateIn(const std::string& teamId) {
    // Looks through at most 100 memberships.
    for (const nakama::UserGroup& membership : client->ListUserGroupsAsync(session, 100).Get())
        if (membership.Group.Id == teamId) return membership.State;
    return -1;
}

nakama::Socket& TestPlayer::Socket() {
    socket_->ConnectAsync(session).Get();
    return *socket_;
}

nakama::Channel TestPlayer::JoinChat(const std::string& teamId) {
    const nakama::Channel channel = Socket().JoinGroupChatAsync(teamId).Get();
    // Say writes to this channel, so JoinChat has to come before it.
    channelId_ = channel.Id;
    return channel;
}

std::string TestPlayer::Say(const std::string& text) {
    return Socket().WriteChatMessageAsync(channelId_, json{{"mc", text}}.dump()).Get().MessageId;
}

}  // namespace dizava
