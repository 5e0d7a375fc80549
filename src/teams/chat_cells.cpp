/*
 * Shows a chat message or a request to join as one cell. For a message, SetButton fills in the
 * texts and starts a sequence that rewrites the age, while BeginLayout fits the bubble to them.
 * For a request, either button starts a server call and hands its reply to AwaitAnswer, which
 * closes the cell to input and shrinks it away once the call succeeds.
 */
#include "teams/chat_cells.hpp"

#include <cmath>

#include "base/text.hpp"
#include "competition/countdown.hpp"
#include "engine/button.hpp"
#include "engine/text.hpp"
#include "online/nakama_session_manager.hpp"
#include "teams/chat_messages.hpp"
#include "teams/team_calls.hpp"
#include "teams/team_menu_tab.hpp"
#include "teams/team_menu_ui.hpp"

namespace dizava {
namespace {

/// More than the chat's own field lets anyone type.
constexpr int longestShownMessage = 400;

/// Another client can send anything, such as screenfuls of line breaks.
std::string Tamed(const std::string& text) {
    // The cut comes before the line breaks are counted. A text of 400 stays whole, and one of 401
    // becomes its first 400 and an ellipsis.
    const std::string kept =
        Length(text) > longestShownMessage ? Substring(text, 0, longestShownMessage) + "…" : text;
    // Blank lines vanish but still count: ten breaks leave the text in lines, eleven turn it into
    // one line joined by spaces.
    return Join(Split(kept, '\n', EmptyPieces::Drop), std::ranges::count(kept, '\n') > 10 ? " " : "\n");
}

}  // namespace

void ChatUserMessage::SetButton(const nakama::User& user, const nakama::ChannelMessage& message) {
    ShowPlayer(user);
    const auto created = DateTime::Parse(message.CreateTime);
    // A sequence from an earlier message would go on writing that message's age here, even if the
    // new date cannot be read.
    age_.Stop();
    MessageDateText->text = Markup(created ? AgeText(ServerNow() - *created) : "");
    if (created) age_ = Run(KeepAgeShown(*created));
    const auto text = MessageTextOf(message);
    if (text) MessageText->SetPlain(Tamed(*text));
    if (!text || !created) LogError("Chat message {} cannot be read in full", message.MessageId);
}

Sequence ChatUserMessage::KeepAgeShown(DateTime created) {
    while (true) {
        // Until the next whole minute of the age, when its text changes.
        const double age = std::max(ServerNow() - created, 0.0);
        // At an age of 130 seconds this waits 60 * 3 - 130 = 50, until the third minute is full.
        // The wait is above zero, so the loop cannot spin.
        co_await Seconds(60 * (std::floor(age / 60) + 1) - age);
        MessageDateText->text = Markup(AgeText(ServerNow() - created));
    }
}

void ChatUserMessage::BeginLayout() {
    float width = 0;
    for (const auto& text : {DisplayNameText, MessageDateText, MessageText})
        width = std::max(width, text->Layout().size.x);
    Bubble->SetSize(Vec2{width, MessageText->Layout().size.y} + padding);
    node.sizeDelta.y = Bubble->sizeDelta.y;
}

void ChatUserRequest::OnClickAcceptButton() {
    LogInfo("OnClickAcceptButton");
    const std::string payload = JsonOfTexts(
        {{"teamId", Teams().OwnTeam().Id}, {"promotedUserName", User.Username}, {"promotedUserId", User.Id}});
    Run(AwaitAnswer(AcceptButton, Online().Rpc("rcp_promote_user", payload)));
}

void ChatUserRequest::OnClickDeclineButton() {
    LogInfo("OnClickDeclineButton");
    Run(AwaitAnswer(DeclineButton, Online().Client().KickGroupUsersAsync(Online().Session,
                                                                         Teams().OwnTeam().Id, {User.Id})));
}

// The button and the reply are taken by value, because the sequence goes on after the click
// handler has returned.
template <class Result>
Sequence ChatUserRequest::AwaitAnswer(Ref<Button> button, Reply<Result> reply) {
    button->SetInteractable(false);
    node.receivesInput = false;  // declining after accepting would kick the new member
    try {
        co_await reply;
        ShrinkAway(node, 0.35f);
    } catch (const std::exception& error) {
        // A failure opens the cell again for another try; after a success it stays closed while it
        // shrinks.
        TellCallFailed(error);
        button->SetInteractable(true);
        node.receivesInput = true;
    }
}

}  // namespace dizava
