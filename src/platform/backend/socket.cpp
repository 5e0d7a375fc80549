/*
 * Offers a Connection as a Socket whose methods return replies. Each request makes a promise,
 * hands the Connection a callback that settles it, and returns the promise's reply without
 * waiting. The Connection is shared and can outlive the socket, so the destructor detaches the
 * handlers and closes it.
 */
#include "base/in_flight.hpp"
#include "platform/backend/connection.hpp"
#include "platform/backend/wire.hpp"

namespace dizava::nakama {
namespace {

// Makes the callback that settles `promise`. It holds the promise and the reader by value, because
// it may run long after the method that made it has returned.
template <class T>
Answered Settling(const Promise<T>& promise, T (*read)(const json&) = nullptr) {
    return [=, flight = std::make_shared<InFlight>()](std::exception_ptr error, const json& answer) {
        Settle(promise, std::move(error), [&] { return read(answer); });
    };
}

Channel ReadJoined(const json& answer) {
    return ReadChannel(FieldAt(answer, "channel"));
}

// The ack is read with the reader for messages, and only the three fields that identify and date
// the message are kept.
ChannelMessageAck ReadAck(const json& answer) {
    const ChannelMessage ack = ReadMessage(FieldAt(answer, "channel_message_ack"));
    return {ack.ChannelId, ack.MessageId, ack.CreateTime};
}

class NakamaSocket final : public Socket {
public:
    explicit NakamaSocket(const Api& api) : connection_(std::make_shared<Connection>(api)) {}

    ~NakamaSocket() override {
        // The handlers go first, so that closing cannot reach an owner that is being destroyed.
        // ChangeHandlers takes the lock, so it also waits for a handler that is running on another
        // thread. Close then fails the requests still unanswered.
        connection_->ChangeHandlers([](auto& handlers) { handlers = {}; });
        connection_->Close();
    }

    Reply<> ConnectAsync(const SessionPtr& session, double timeoutSeconds) override {
        const Promise<> promise;
        // Connect reports only an error, so an empty JSON value fills the place of the answer.
        connection_->Connect(session, timeoutSeconds,
                             [settle = Settling(promise)](std::exception_ptr error) { settle(error, {}); });
        return promise.GetReply();
    }

    Reply<> CloseAsync() override {
        // Closing is done when this returns, so the reply is already settled.
        connection_->Close();
        const Promise<> promise;
        promise.Resolve();
        return promise.GetReply();
    }

    bool IsConnected() const override { return connection_->IsConnected(); }

    Reply<> PingAsync() override { return Ask<void>("ping", json::object(), nullptr); }

    Reply<Channel> JoinGroupChatAsync(const std::string& groupId) override {
        const Promise<Channel> promise;
        connection_->JoinGroupChat(groupId, Settling(promise, ReadJoined));
        return promise.GetReply();
    }

    Reply<> LeaveChatAsync(const Channel& channel) override {
        // Forgotten before the server is asked, so a reconnect in the meantime does not join the
        // group again. It stays forgotten even if the request fails.
        connection_->Forget(channel);
        return Ask<void>("channel_leave", {{"channel_id", channel.Id}}, nullptr);
    }

    Reply<ChannelMessageAck> WriteChatMessageAsync(const std::string& channelId,
                                                   const std::string& content) override {
        return Ask("channel_message_send", {{"channel_id", channelId}, {"content", content}}, ReadAck);
    }

    Reply<ChannelMessageAck> RemoveChatMessageAsync(const std::string& channelId,
                                                    const std::string& messageId) override {
        return Ask("channel_message_remove", {{"channel_id", channelId}, {"message_id", messageId}}, ReadAck);
    }

    void OnChannelMessage(std::function<void(const ChannelMessage&)> handler) override {
        // Capturing by reference is enough, as ChangeHandlers runs the change before it returns. A
        // new handler replaces the former one.
        connection_->ChangeHandlers([&](auto& handlers) { handlers.message = std::move(handler); });
    }

    void OnChannelPresence(std::function<void(const ChannelPresenceEvent&)> handler) override {
        connection_->ChangeHandlers([&](auto& handlers) { handlers.presence = std::move(handler); });
    }

    void OnNotification(std::function<void(const Notification&)> handler) override {
        connection_->ChangeHandlers([&](auto& handlers) { handlers.notification = std::move(handler); });
    }

private:
    template <class T>
    Reply<T> Ask(const char* kind, const json& body, T (*read)(const json&)) {
        const Promise<T> promise;
        connection_->Ask({{kind, body}}, Settling(promise, read));
        return promise.GetReply();
    }

    std::shared_ptr<Connection> connection_;
};

}  // namespace

std::unique_ptr<Socket> MakeSocket(const Api& api) {
    return std::make_unique<NakamaSocket>(api);
}

}  // namespace dizava::nakama
