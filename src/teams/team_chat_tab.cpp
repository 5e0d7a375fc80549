// The cells of the chat's list.
#include "teams/team_chat_tab.hpp"

#include "base/text.hpp"
#include "engine/scroll_view.hpp"
#include "engine/text.hpp"
#include "gameplay/shortcuts.hpp"
#include "online/nakama_session_manager.hpp"
#include "teams/chat_cells.hpp"
#include "teams/chat_help_controller.hpp"
#include "teams/chat_user_help.hpp"
#include "teams/team_members_tab.hpp"
#include "teams/team_menu_ui.hpp"

namespace dizava {
namespace {

using nakama::MessageCode;

constexpr float shrinkSeconds = 0.35f;

// The id is a copy, since the card it came from may be gone before the answer. A failure is only
// logged.
Sequence RemoveFromChannel(std::string messageId) {
    try {
        co_await Online().Socket().RemoveChatMessageAsync(Teams().ChannelId(), messageId);
    } catch (const std::exception& error) {
        LogInfo("{}", error.what());
    }
}

}  // namespace

// Gives a usable user even for an unknown id. The fresh metadata is there so that readers of that
// field find valid JSON, and an empty name becomes "Oyuncu".
nakama::User TeamChatTab::UserOr(const std::string& userId, const std::string& fallbackName) const {
    if (const auto user = GetUser(userId)) return *user;
    return {.Id = userId,
            .DisplayName = fallbackName.empty() ? "Oyuncu" : fallbackName,
            .Metadata = PlayerMetadata::Fresh(0).ToJson()};
}

void TeamChatTab::AppendChatMessage(const nakama::ChannelMessage& message, bool popSound) {
    using namespace ExtensionsChannelMessage;
    const nakama::User user = UserOr(message.SenderId, message.Username);
    if (IsUserMessage(message)) {
        (IsYourMessage(message) ? ChatUserMessageRight : ChatUserMessageLeft)(*container)
            .SetButton(user, message);
    } else if (!IsHelpMessage(message)) {
        AppendServerMessage(user, message, false);
    } else if (const ChatHelpMetadata* record = Helps().Find(message.SenderId)) {
        // A player may have several help messages in the history. Only the one named by the
        // current record gets a card: if the record names the second, the first is skipped.
        if (record->MustShow() && record->ChannelMessageId == message.MessageId)
            AppendChatHelp(*record, false);
    }
    // The calls above pass false, so the sound is played once, here.
    AfterAppending(popSound);
}

void TeamChatTab::AppendServerMessage(const nakama::User& user, const nakama::ChannelMessage& message,
                                      bool popSound) {
    if (message.Code == MessageCode::Removed) return;
    const bool live = !IsInHistory(message);
    // Three outcomes: true for a new leader, false for any other notice, and nothing when the
    // notice must not be shown.
    const std::optional<bool> madeLeader =
        message.Code == MessageCode::Promoted ? JudgePromotion(message, live) : false;
    if (!madeLeader) return;
    // Only for live notices: an old one in the history may be about a player who has since come
    // back, and whose request still stands.
    if (live && (message.Code == MessageCode::Left || message.Code == MessageCode::Kicked)) {
        Helps().UserHelps.erase(user.Id);
        if (const auto card = TakeHelpCard(user.Id)) ShrinkAway(card->node, shrinkSeconds);
    }
    // Cut to 40 before escaping, so that the cut cannot fall inside an escape.
    ChatUserMessageServer(*container).text = "<color=yellow>" +
                                             Markup::Escape(Substring(user.DisplayName, 0, 40)) + "</color>" +
                                             Markup(NoticeText(message.Code, *madeLeader));
    AfterAppending(popSound);
}

std::optional<bool> TeamChatTab::JudgePromotion(const nakama::ChannelMessage& message, bool live) {
    const GroupMember* member = Teams().membersTab->Find(message.SenderId);
    // A live notice is judged by the member list, which must already hold the sender; one from the
    // history is judged by its partner among the duplicates.
    const bool madeLeader = live ? member && !member->IsRequest()
                                 : FindPromotionPartner(duplicateChatMessages, message) != nullptr;
    // Of two live notices that belong together only the first is shown. The second is not recorded
    // either.
    if (live && madeLeader && FindPromotionPartner(addedServerChatMessages, message)) return std::nullopt;
    addedServerChatMessages.push_back(message);
    return madeLeader;
}

Ref<ChatUserHelp> TeamChatTab::TakeHelpCard(const std::string& userId) {
    // Takes the entry out of the map and hands over the card, or null if there was none, so the
    // map never points to a card that is being removed by its caller.
    const auto entry = chatUserHelpObjects.extract(userId);
    return entry ? entry.mapped() : nullptr;
}

// Taken by value because AppendChatMessage passes the entry of UserHelps that is written again
// below.
void TeamChatTab::AppendChatHelp(ChatHelpMetadata record, bool popSound) {
    if (const auto earlier = TakeHelpCard(record.UserId)) {
        const bool sameRequest = earlier->ChatHelpMetadata.ChannelMessageId == record.ChannelMessageId;
        // The same request is only redrawn, so its old card goes at once. An older request is also
        // removed from the channel.
        sameRequest ? earlier->node.Destroy() : DeleteChannelMessage(*earlier);
    }
    dizava::ChatUserHelp& card = ChatUserHelp(*container);
    card.Set(UserOr(record.UserId, ""), record);
    chatUserHelpObjects[record.UserId] = card;
    Helps().UserHelps[record.UserId] = record;
    AfterAppending(popSound);
}

void TeamChatTab::UpdateChatHelp(const ChatHelpMetadata& record) {
    if (Helps().Find(record.UserId)) Helps().UserHelps[record.UserId] = record;
    const auto entry = chatUserHelpObjects.find(record.UserId);
    if (entry == chatUserHelpObjects.end() || !entry->second) return;
    dizava::ChatUserHelp& card = *entry->second;
    // Set before the notification, whose sequence draws from the card's record.
    card.ChatHelpMetadata = record;
    card.HelpReceivedNotificationReceived();
}

// Does not touch chatUserHelpObjects; AppendChatHelp has taken the card out before it calls this.
void TeamChatTab::DeleteChannelMessage(dizava::ChatUserHelp& card) {
    // The server lets only its sender remove a message, so the card does not wait for the answer.
    Run(RemoveFromChannel(card.ChatHelpMetadata.ChannelMessageId));
    ShrinkAway(card.node, shrinkSeconds);
}

void TeamChatTab::AppendUserRequest(const nakama::User& user, bool popSound) {
    // One card per user: the reference is to the map's slot, so a repeated request replaces the
    // card in place.
    Ref<ChatUserRequest>& card = requestCards_[user.Id];
    if (card) card->node.Destroy();
    card = ChatUserMessageRequest(*container);
    card->Set(user);
    AfterAppending(popSound);
}

void TeamChatTab::AppendUserTeamJoinRequests(bool popSound) {
    if (!Teams().state.IsLeader()) return;
    // Reads the plain list, as the ranking leaves out join requests.
    for (const GroupMember& user : Teams().membersTab->list) {
        if (user.IsRequest()) AppendUserRequest(user.User.User, popSound);
    }
}

void TeamChatTab::AfterAppending(bool popSound) {
    if (popSound) Sounds().PlaySoundFx("pop");
    // One pending scroll serves every cell added while it waits, so a whole history starts one and
    // not one per message.
    if (!scrolling_.IsRunning()) scrolling_ = Run(SetScroll());
}

Sequence TeamChatTab::SetScroll() {
    co_await Seconds(0.05);
    container->Parent()->Get<ScrollView>()->SetVerticalPosition(0);
}

}  // namespace dizava
