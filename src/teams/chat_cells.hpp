#pragma once

#include "online/player_view.hpp"

namespace dizava {

class Button;

/// A text message in a bubble that takes the size of what it says.
class ChatUserMessage final : public PlayerView {
public:
    Wired<Ref<Text>> DisplayNameText{"DisplayNameText"};
    Wired<Ref<Text>> MessageDateText{"MessageDateText"};
    Wired<Ref<Text>> MessageText{"MessageText"};
    Wired<Ref<Node>> Bubble{"Bubble"};
    /// What the bubble needs beyond its widest line and the height of the message.
    Vec2 padding;

    /// Shows the message, and its age as the minutes go by.
    void SetButton(const nakama::User& user, const nakama::ChannelMessage& message);
    void BeginLayout() override;

private:
    Sequence KeepAgeShown(DateTime created);

    SequenceHandle age_;
};

/// Someone's request to join, for the leader to answer.
class ChatUserRequest final : public PlayerView {
public:
    Wired<Ref<Button>> AcceptButton{"AcceptButton"};
    Wired<Ref<Button>> DeclineButton{"DeclineButton"};

    void Set(const nakama::User& user) { ShowPlayer(user); }
    void OnClickAcceptButton();
    void OnClickDeclineButton();

private:
    template <class Result>
    Sequence AwaitAnswer(Ref<Button> button, Reply<Result> reply);
};

}  // namespace dizava
