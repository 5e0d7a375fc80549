#pragma once

#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/backend.hpp"

namespace dizava {

/// Another player, as a real client whose calls block and throw. The account is made on first use of a device
/// name (by default the name), with the name as display name, the location "TR34" and ordinary metadata.
/// Anything else goes through `client` and `session`, with `.Get()` on the reply.
class TestPlayer {
public:
    TestPlayer(nakama::Backend& backend, const nakama::ServerAddress& address, const std::string& name,
               const std::string& deviceName = "");

    /// Calls a server function; a null payload is sent as the empty text.
    nlohmann::json Rpc(const std::string& function, const nlohmann::json& payload = nullptr);
    /// Gives the place on the region's monthly board. A score goes to the account's region, which becomes
    /// `location` first; it may change once a month.
    int PostScore(int total, int monthly, const std::string& location = "TR34");

    static nlohmann::json TeamForm(const std::string& name, bool open = true, int requiredScore = 0);
    /// Gives the team's id.
    std::string CreateTeam(const std::string& name, bool open = true, int requiredScore = 0);
    void JoinTeam(const std::string& teamId);
    void LeaveTeam(const std::string& teamId);
    void Accept(const std::string& teamId, const TestPlayer& requester);
    /// A nakama::GroupState, or -1 for a stranger.
    int StateIn(const std::string& teamId);

    /// Connects when it is not connected.
    nakama::Socket& Socket();
    nakama::Channel JoinChat(const std::string& teamId);
    /// Writes to the chat joined last, and gives the message's id.
    std::string Say(const std::string& text);

    /// What the socket got since the last call; each waits for all that the server has sent so far.
    std::vector<nakama::ChannelMessage> TakeMessages() { return Take(messages_); }
    std::vector<nakama::ChannelPresenceEvent> TakePresenceEvents() { return Take(presenceEvents_); }
    std::vector<nakama::Notification> TakeNotifications() { return Take(notifications_); }

    const std::string deviceId;
    const std::unique_ptr<nakama::Client> client;
    const nakama::SessionPtr session;
    const std::string id;

private:
    template <class Event>
    std::vector<Event> Take(std::vector<Event>& events) {
        Socket().PingAsync().Get();
        const std::lock_guard lock(mutex_);
        return std::exchange(events, {});
    }

    std::mutex mutex_;
    std::vector<nakama::ChannelMessage> messages_;
    std::vector<nakama::ChannelPresenceEvent> presenceEvents_;
    std::vector<nakama::Notification> notifications_;
    std::string channelId_;
    std::string region_ = "TR34";
    std::unique_ptr<nakama::Socket> socket_;
};

}  // namespace dizava
