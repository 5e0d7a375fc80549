/*
 * Keeps one websocket session going across reconnects. Connect has the session prepared, Dial
 * opens the link, and Opened rejoins the known groups, sends the frames that waited and pings
 * before it tells the callers of Connect. Ask numbers each request with a "cid"; a received frame
 * that has one is matched to its request, and others go to the event handlers. Each way of losing
 * the link leads to End, which fails what is outstanding but keeps the groups and presences for
 * the next connection.
 */
#include "platform/backend/connection.hpp"

#include "base/log.hpp"
#include "platform/backend/wire.hpp"

namespace dizava::nakama {
namespace {

/// The server hangs up on a larger one.
constexpr size_t largestFrame = 4096;
constexpr double answerTimeoutSeconds = 20;
constexpr int groupChannel = 3;

std::exception_ptr Because(const std::string& reason) {
    return Failure(std::runtime_error(reason));
}

/// Runs a copy, since a handler may replace itself.
template <class Event>
void Tell(std::function<void(const Event&)> handler, const Event& event) {
    if (handler) handler(event);
}

}  // namespace

template <class Callback>
auto Connection::ForThisAttempt(Callback callback) {
    // Call it with the lock held, as it reads attempt_. End raises that number, so a callback
    // wrapped in attempt 4 does nothing once the count is 5. The comparison is made under the
    // lock, so End on another thread cannot come between it and the callback.
    return [self = shared_from_this(), attempt = attempt_, callback](auto... arguments) {
        const std::lock_guard lock(self->mutex_);
        if (attempt == self->attempt_) callback(arguments...);
    };
}

void Connection::Connect(const SessionPtr& session, double timeout, Done done) {
    const std::lock_guard lock(mutex_);
    if (state_ == State::Open) return done(nullptr);
    connecting_.push_back(std::move(done));
    // If an attempt is already running, the caller just waits for its outcome, and the session and
    // timeout given here are not used.
    if (state_.exchange(State::Connecting) == State::Connecting) return;
    api_.Prepare(session, ForThisAttempt([=, this](std::exception_ptr error) {
                     error ? End(error) : Dial(session, timeout, true);
                 }));
}

// A 401 renews the session and dials once more with `mayRenew` false, so a second 401 ends the
// attempt. The attempt number stays the same meanwhile, so waiting callers and unsent frames carry
// over to the new link.
void Connection::Dial(const SessionPtr& session, double timeout, bool mayRenew) {
    const auto closed = [=, this](const std::string& reason, int status) {
        link_ = nullptr;
        if (status == 0) return End(Because(reason));
        if (status != 401 || !mayRenew) return End(Failure(ApiError(status, reason)));
        api_.Renew(session, ForThisAttempt([=, this](std::exception_ptr error) {
                       error ? End(error) : Dial(session, timeout, false);
                   }));
    };
    link_ = api_.OpenSocket(*session, timeout,
                            {.opened = ForThisAttempt([this] { Opened(); }),
                             .received = ForThisAttempt([this](const std::string& text) { Received(text); }),
                             .closed = ForThisAttempt(closed)});
}

void Connection::Opened() {
    // The state changes first so that the joins go straight to the link instead of into unsent_.
    // They go ahead of the waiting frames, which may be meant for those channels. The groups are
    // copied because an answer can change the set during the loop.
    state_ = State::Open;
    for (const std::string& groupId : std::set(joinedGroups_)) Rejoin(groupId);
    for (std::string& frame : std::exchange(unsent_, {})) link_->Send(std::move(frame));
    // The server answers in order, so the pong tells that the channels are joined.
    Ask({{"ping", json::object()}},
        [waiting = std::exchange(connecting_, {})](std::exception_ptr error, const json&) {
            for (const Done& done : waiting) done(error);
        });
}

void Connection::Rejoin(const std::string& groupId) {
    JoinGroupChat(groupId, [=, this](std::exception_ptr error, const json& answer) {
        // A refusal on a live link forgets the group. When the link was lost, End has already set
        // the state to Closed, so the group stays for the next reconnect.
        if (error && IsConnected()) joinedGroups_.erase(groupId);
        if (error) return;
        const Channel channel = ReadChannel(FieldAt(answer, "channel"));
        // present_ still holds the list from before the break. If that was A, B and the old self,
        // and now B and C are there, the joins are B, C and the new self, and the leaves are A and
        // the old self.
        ChannelPresenceEvent change{channel.Id, channel.Presences, present_[channel.Id]};
        change.Joins.push_back(channel.Self);  // the player is back too, with a presence of the new socket
        for (const Presence& presence : change.Joins) std::erase(change.Leaves, presence);
        TellPresence(change);
    });
}

void Connection::Close() {
    const std::lock_guard lock(mutex_);
    End(Because("the socket was closed"));
}

void Connection::End(std::exception_ptr error) {
    // Needs the lock. The attempt number goes up first, so that late callbacks of this link are
    // ignored. Each list is emptied before its callbacks run, since they may call back in and
    // change it.
    ++attempt_;
    state_ = State::Closed;
    if (link_) std::exchange(link_, nullptr)->Close();
    unsent_.clear();
    for (const Done& done : std::exchange(connecting_, {})) done(error);
    for (const auto& [id, answered] : std::exchange(unanswered_, {})) answered(error, {});
}

void Connection::Ask(json envelope, Answered answered) {
    const std::lock_guard lock(mutex_);
    if (state_ == State::Closed) return answered(Because("the socket is not connected"), {});
    const std::string id = std::to_string(++lastRequestId_);
    envelope["cid"] = id;
    std::string frame = DumpJson(envelope);
    // Measured on the finished frame, "cid" included: 4096 bytes pass and 4097 are refused without
    // being sent.
    if (frame.size() > largestFrame) return answered(Because("the message is too long"), {});
    unanswered_[id] = std::move(answered);
    if (state_ == State::Connecting) return unsent_.push_back(std::move(frame));
    link_->Send(std::move(frame));
    link_->SetDeadline(answerTimeoutSeconds);
}

void Connection::JoinGroupChat(const std::string& groupId, Answered answered) {
    const json join{{"target", groupId}, {"type", groupChannel}, {"persistence", true}, {"hidden", false}};
    Ask({{"channel_join", join}}, [=, this](std::exception_ptr error, const json& answer) {
        // Must come before present_ is overwritten below, because Rejoin compares with the old
        // list in this callback.
        answered(error, answer);
        if (error) return;
        const Channel channel = ReadChannel(FieldAt(answer, "channel"));
        joinedGroups_.insert(groupId);
        present_[channel.Id] = channel.Presences;
        present_[channel.Id].push_back(channel.Self);
    });
}

void Connection::Forget(const Channel& channel) {
    const std::lock_guard lock(mutex_);
    joinedGroups_.erase(channel.GroupId);
    present_.erase(channel.Id);
}

void Connection::ChangeHandlers(const std::function<void(Handlers&)>& change) {
    const std::lock_guard lock(mutex_);
    change(handlers_);
}

void Connection::Received(const std::string& text) {
    try {
        const json envelope = ParseJson(text);
        TextAt(envelope, "cid").empty() ? Announce(envelope) : Answer(envelope);
    } catch (const MalformedJson& error) {
        LogWarning("Ignored a malformed frame from the backend: {}", error.what());
    }
}

void Connection::Answer(const json& envelope) {
    const json& refusal = FieldAt(envelope, "error");
    const auto error = refusal.is_null() ? nullptr
                                         : Failure(ApiError(400, TextAt(refusal, "message"),
                                                            static_cast<int>(IntegerAt(refusal, "code"))));
    // Taken out of the map before it is called, so that the callback may ask again. An answer to
    // an unknown id is dropped.
    const auto request = unanswered_.extract(TextAt(envelope, "cid"));
    if (!request) return;
    link_->SetDeadline(unanswered_.empty() ? 0 : answerTimeoutSeconds);
    request.mapped()(error, envelope);
}

void Connection::Announce(const json& envelope) {
    if (const json& message = FieldAt(envelope, "channel_message"); !message.is_null())
        Tell(handlers_.message, ReadMessage(message));
    if (const json& event = FieldAt(envelope, "channel_presence_event"); !event.is_null())
        TellPresence(ReadPresenceEvent(event));
    for (const auto& notification :
         ReadList(FieldAt(envelope, "notifications"), "notifications", ReadNotification))
        Tell(handlers_.notification, notification);
}

void Connection::TellPresence(const ChannelPresenceEvent& event) {
    std::vector<Presence>& present = present_[event.ChannelId];
    // Leaves come off before joins go on, so a presence in both stays, and one already listed is
    // not added twice. The handler comes last, as it may erase this list through Forget.
    for (const Presence& presence : event.Leaves) std::erase(present, presence);
    for (const Presence& presence : event.Joins)
        if (std::ranges::find(present, presence) == present.end()) present.push_back(presence);
    Tell(handlers_.presence, event);
}

}  // namespace dizava::nakama
