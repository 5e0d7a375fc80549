// Opening the chat: its history, and who wrote it.
#include "meta/general_pop_up.hpp"
#include "online/nakama_session_manager.hpp"
#include "platform/preferences.hpp"
#include "teams/chat_help_controller.hpp"
#include "teams/chat_input_controller.hpp"
#include "teams/team_calls.hpp"
#include "teams/team_chat_tab.hpp"
#include "teams/team_members_tab.hpp"
#include "teams/team_menu_info_bar.hpp"
#include "teams/team_menu_ui.hpp"

namespace dizava {
namespace {

// Both keys name values kept on the device. Under a new name the old value would no longer be
// found, and the disclaimer would come back.
constexpr const char* lastReadKey = "LastReadChannelMessageDate";
constexpr const char* disclaimerKey = "ChatDisclaimer";

void ShowDisclaimerUntilConfirmed() {
    if (Prefs().GetInt(disclaimerKey) != 0) return;
    // Only the pop-up's callback sets the flag, so until it has run each successful load shows the
    // text again.
    GeneralPopUp::instance->Tell(
        "Sohbet ekranında adres veya telefon numarası gibi kişisel bilgilerinizi kesinlikle paylaşmayın!",
        [] { Prefs().SetInt(disclaimerKey, 1); });
}

}  // namespace

void TeamChatTab::Show() {
    ClearContainer(*container);
    Teams().ActiveTeamTab = TeamTabContent::Chat;
    // Stopped before the new load starts, or an earlier one could go on adding cells to the
    // container just cleared.
    StopLoading();
    loading_ = Run(Load());
}

Sequence TeamChatTab::Load() {
    const TeamWaiting waiting;
    const bool loaded = co_await FetchGroupChatMessages();
    // From here on the steps run after a failed fetch too, so the tab still fades in.
    ChatInputController->CloseChatInputPanel();
    Teams().infoBar->SetOnlineText();
    const Tween fade = FadeIn(0.2f);
    if (loaded) ShowDisclaimerUntilConfirmed();  // it would replace the pop-up about the failure
    co_await fade;
}

Task<bool> TeamChatTab::FetchGroupChatMessages() {
    const TeamWaiting waiting;
    try {
        if (!Teams().Channel) co_await Teams().JoinChat();  // the socket was down at the login
        const auto newestFirst = co_await Online().Client().ListChannelMessagesAsync(
            Online().Session, Teams().ChannelId(), chatHistoryLength);
        // Replaces only the history part of the tab; users looked up earlier stay known.
        static_cast<ChatHistory&>(*this) = ChatHistory::From(newestFirst);
        addedServerChatMessages.clear();
        // The first message is the newest. An empty history leaves the stored date alone, and the
        // date counts as read even if a step after this one fails.
        if (!newestFirst.empty()) SetLastReadChannelMessageDate(newestFirst.front());
        co_return co_await InitChatMessages();
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        TellFetchFailed();
        co_return false;
    }
}

// Users, members and help records must all be there before the first cell is added, because
// AppendChatMessage looks up names and requests in them. A failed user lookup is not fatal: UserOr
// then falls back on the name in the message.
Task<bool> TeamChatTab::InitChatMessages() {
    co_await GetChatUsers();
    co_await Teams().membersTab->FetchGroupMemberAndScores();
    co_await Helps().FetchUserHelpMetadatas();
    chatUserHelpObjects.clear();
    for (const nakama::ChannelMessage& message : chatMessages) AppendChatMessage(message, false);
    AppendUserTeamJoinRequests(false);
    // Scrolls even when there was nothing to append.
    AfterAppending(false);
    co_return true;
}

Task<bool> TeamChatTab::GetChatUsers() {
    std::set<std::string> usernames;
    // The set asks for each name once, however many messages its owner wrote.
    for (const nakama::ChannelMessage& message : chatMessages) usernames.insert(message.Username);
    usernames.erase("");
    co_return !usernames.empty() && co_await LookUpUsers({}, {usernames.begin(), usernames.end()});
}

Task<bool> TeamChatTab::LookUpUsers(std::vector<std::string> ids, std::vector<std::string> usernames) {
    try {
        const auto users = co_await Online().Client().GetUsersAsync(Online().Session, ids, usernames);
        // emplace keeps an entry that is already there, so a known user is not refreshed.
        for (const nakama::User& user : users) chatUSers.emplace(user.Id, user);
        co_return true;
    } catch (const std::exception& error) {
        LogError("chat user alirken hata olustu {}", error.what());
        co_return false;
    }
}

Sequence TeamChatTab::PrepareFor(std::string userId) {
    co_await Loaded();
    if (!GetUser(userId)) co_await LookUpUsers({userId}, {});
    // Waits a second time, as a new load may have begun during the lookup. The id is taken by
    // value because the sequence outlives the call.
    co_await Loaded();
}

bool TeamChatTab::IsInHistory(const nakama::ChannelMessage& message) const {
    return std::ranges::count(chatMessages, message.MessageId, &nakama::ChannelMessage::MessageId) > 0;
}

std::optional<nakama::User> TeamChatTab::GetUser(const std::string& userId) const {
    // Members come first: their list is fetched on every load, while chatUSers keeps the first
    // data it got.
    if (const GroupMember* member = Teams().membersTab->Find(userId)) return member->User.User;
    if (const auto known = chatUSers.find(userId); known != chatUSers.end()) return known->second;
    return std::nullopt;
}

DateTime TeamChatTab::ParseServerDateString(const std::string& text) {
    if (const auto date = DateTime::Parse(text)) return *date;
    throw std::invalid_argument('"' + text + "\" is not a date");
}

void TeamChatTab::SetLastReadChannelMessageDate(const nakama::ChannelMessage& message) {
    // Kept as the server's own text, unparsed.
    Prefs().SetString(lastReadKey, message.CreateTime);
}

std::string TeamChatTab::GetLastReadChannelMessageDate() {
    return Prefs().GetString(lastReadKey);
}

}  // namespace dizava
