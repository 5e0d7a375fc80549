#pragma once

#include <map>

#include "teams/chat_help_metadata.hpp"
#include "teams/chat_messages.hpp"
#include "teams/team_menu_tab.hpp"

namespace dizava {

class ChatInputController;
class ChatUserHelp;
class ChatUserMessage;
class ChatUserRequest;

/// The own team's chat: messages, notices, help cards and, for the leader, requests to join.
class TeamChatTab final : public TeamMenuTab, public ChatHistory {
public:
    Prefab<ChatUserMessage> ChatUserMessageLeft, ChatUserMessageRight;
    Prefab<Text> ChatUserMessageServer;
    Prefab<ChatUserRequest> ChatUserMessageRequest;
    Prefab<dizava::ChatUserHelp> ChatUserHelp;
    /// The content of a scroll view.
    Wired<Ref<Node>> container{"container"};
    Wired<Ref<dizava::ChatInputController>> ChatInputController{"ChatInputController"};

    /// The promotions shown since the history was loaded.
    std::vector<nakama::ChannelMessage> addedServerChatMessages;
    int onlineUserCount = 0;
    /// These two are by user id: senders who were looked up, and each member's help card.
    std::map<std::string, nakama::User> chatUSers;
    std::map<std::string, Ref<dizava::ChatUserHelp>> chatUserHelpObjects;

    // team_chat_history.cpp. None of the tasks throws.
    void Show() override;
    void StopLoading() { loading_.Stop(); }
    Until Loaded() const {
        return Until([this] { return !loading_.IsRunning(); });
    }
    Task<bool> FetchGroupChatMessages();
    Task<bool> InitChatMessages();
    Task<bool> GetChatUsers();
    /// Waits until something live from this player can be appended, with the player's name if it can be had.
    Sequence PrepareFor(std::string userId);
    bool IsInHistory(const nakama::ChannelMessage& message) const;
    std::optional<nakama::User> GetUser(const std::string& userId) const;

    /// Throws for a text of another form than "2026-03-05T12:00:00Z".
    static DateTime ParseServerDateString(const std::string& text);
    static void SetLastReadChannelMessageDate(const nakama::ChannelMessage& message);
    static std::string GetLastReadChannelMessageDate();

    // team_chat_tab.cpp. `popSound` is set for what arrives live.
    void AppendChatMessage(const nakama::ChannelMessage& message, bool popSound);
    void AppendServerMessage(const nakama::User& user, const nakama::ChannelMessage& message, bool popSound);
    void AppendChatHelp(ChatHelpMetadata record, bool popSound);
    /// Takes the news that a request got one more help.
    void UpdateChatHelp(const ChatHelpMetadata& record);
    void DeleteChannelMessage(dizava::ChatUserHelp& card);
    void AppendUserRequest(const nakama::User& user, bool popSound);
    void AppendUserTeamJoinRequests(bool popSound);
    static void ClearContainer(Node& parent) { parent.DestroyChildren(); }
    Sequence SetScroll();

private:
    Sequence Load();
    Task<bool> LookUpUsers(std::vector<std::string> ids, std::vector<std::string> usernames);
    /// Someone who cannot be resolved goes by `fallbackName`.
    nakama::User UserOr(const std::string& userId, const std::string& fallbackName) const;
    /// Whether a promotion made its player the leader; nothing for one that is not to be shown.
    std::optional<bool> JudgePromotion(const nakama::ChannelMessage& message, bool live);
    Ref<dizava::ChatUserHelp> TakeHelpCard(const std::string& userId);
    void AfterAppending(bool popSound);

    SequenceHandle loading_, scrolling_;
    std::map<std::string, Ref<ChatUserRequest>> requestCards_;
};

}  // namespace dizava
