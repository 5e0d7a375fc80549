#pragma once

#include <atomic>
#include <map>
#include <set>

#include "platform/backend/api.hpp"

namespace dizava::nakama {

/// The state behind a Socket, shared with the transport's callbacks so that it outlives the socket. One lock
/// guards it all; it is recursive because callbacks and event handlers may call back in.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    struct Handlers {
        std::function<void(const ChannelMessage&)> message;
        std::function<void(const ChannelPresenceEvent&)> presence;
        std::function<void(const Notification&)> notification;
    };

    explicit Connection(const Api& api) : api_(api) {}

    void Connect(const SessionPtr& session, double timeout, Done done);
    /// Fails all that is outstanding.
    void Close();
    bool IsConnected() const { return state_ == State::Open; }
    /// `answered` gets the whole envelope of the answer.
    void Ask(nlohmann::json envelope, Answered answered);
    void JoinGroupChat(const std::string& groupId, Answered answered);
    void Forget(const Channel& channel);
    void ChangeHandlers(const std::function<void(Handlers&)>& change);

private:
    enum class State { Closed, Connecting, Open };

    /// Wraps a callback so that it runs under the lock, and only while its attempt is the current one.
    template <class Callback>
    auto ForThisAttempt(Callback callback);

    void Dial(const SessionPtr& session, double timeout, bool mayRenew);
    void Opened();
    void Rejoin(const std::string& groupId);
    void Received(const std::string& text);
    void Answer(const nlohmann::json& envelope);
    void Announce(const nlohmann::json& envelope);
    void TellPresence(const ChannelPresenceEvent& event);
    void End(std::exception_ptr error);

    const Api api_;
    std::recursive_mutex mutex_;
    std::atomic<State> state_ = State::Closed;
    int attempt_ = 0;
    std::unique_ptr<WebSocket> link_;
    std::vector<Done> connecting_;
    /// Frames that wait for the connection.
    std::vector<std::string> unsent_;
    std::map<std::string, Answered> unanswered_;
    int lastRequestId_ = 0;
    std::set<std::string> joinedGroups_;
    /// Who is in each channel, to tell after a reconnect who went meanwhile.
    std::map<std::string, std::vector<Presence>> present_;
    Handlers handlers_;
};

}  // namespace dizava::nakama
