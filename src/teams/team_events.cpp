// What the socket brings: presences, chat messages and notifications.
#include <nlohmann/json.hpp>

#include "base/json_fields.hpp"
#include "engine/markup.hpp"
#include "gameplay/shortcuts.hpp"
#include "online/nakama_session_manager.hpp"
#include "online/timer_controller.hpp"
#include "platform/preferences.hpp"
#include "services/thread_dispatcher.hpp"
#include "teams/chat_help_controller.hpp"
#include "teams/team_button_controller.hpp"
#include "teams/team_calls.hpp"
#include "teams/team_chat_tab.hpp"
#include "teams/team_discovery.hpp"
#include "teams/team_members_tab.hpp"
#include "teams/team_menu_info_bar.hpp"
#include "teams/team_menu_ui.hpp"
#include "teams/team_pop_ups.hpp"

namespace dizava {
namespace {

constexpr const char* cursorKey = "GroupChannelCacheableCursor";
/// Far more than a replay lists, or than come while one is deleted.
constexpr size_t mostRemembered = 1000;

// The negative code is Nakama's own; the others have to agree with what the game's server code
// sends.
enum NotificationCode {
    JoinRequested = -5,
    Accepted = 51,
    MembershipChanged = 52,
    RequestEnded = 61,
    HelpAsked = 70,
    HelpGiven = 71
};

/// A handler for the socket's thread that runs `handle` on the main thread, if the hub is still there then.
template <class Event>
std::function<void(const Event&)> OnMainThread(Ref<TeamMenuUI> hub,
                                               void (TeamMenuUI::*handle)(const Event&)) {
    // Capturing by value copies the event, which the queued action needs after the socket's call
    // has returned. The hub is tested inside the action, just before its use, because it may go
    // away while the action is queued.
    return [=](const Event& event) {
        ThreadDispatcher::AddAction([=] {
            if (hub) ((*hub).*handle)(event);
        });
    };
}

void LightUnreadDot() {
    TeamButtonController::instance->EnableNotiIcon(true);
}

// Escapes the whole text, so callers pass names and subjects as they are; escaping them beforehand
// would do it twice.
void Announce(const std::string& text) {
    ScreenManager().ShowWarningPanel(Markup::Escape(text), true);
    LightUnreadDot();
}

// Only tells of what was stored: it neither reloads the group nor touches the tabs, as the live
// handlers do. Requests to join and for help light the dot without a pop-up, and HelpGiven passes
// silently.
void Replay(const nakama::Notification& notification) {
    const int code = notification.Code;
    const bool withPopUp = code == Accepted || code == MembershipChanged || code == RequestEnded;
    if (withPopUp) TellPlayer(Markup::Escape(notification.Subject));
    if (withPopUp || code == JoinRequested || code == HelpAsked) LightUnreadDot();
}

}  // namespace

void TeamMenuUI::ListenToSocket() {
    nakama::Socket& socket = Online().Socket();
    socket.OnChannelPresence(OnMainThread(*this, &TeamMenuUI::OnPresence));
    socket.OnChannelMessage(OnMainThread(*this, &TeamMenuUI::OnMessage));
    socket.OnNotification(OnMainThread(*this, &TeamMenuUI::OnNotification));
    // The handlers are set at every call, but a second loop would clear and count the room twice
    // at each drop.
    if (!following_.IsRunning()) following_ = Run(FollowTheSocket());
}

Sequence TeamMenuUI::FollowTheSocket() {
    const auto connected = [] { return Online().Socket().IsConnected(); };
    while (true) {
        // Waits for a connection first, so that a socket which has not connected yet is not taken
        // for one that dropped.
        co_await Until(connected, Due::Never());
        co_await Until([&] { return !connected(); }, Due::Never());
        // The socket joins the channel again when it is back, and tells who is there then.
        roomUsers.clear();
        CountRoomUsers();
    }
}

void TeamMenuUI::OnPresence(const nakama::ChannelPresenceEvent& event) {
    if (!Channel || event.ChannelId != Channel->Id) return;
    // Leaves go before joins, so a presence listed in both stays in the room. The search below
    // keeps a repeated join from adding it twice.
    for (const nakama::Presence& presence : event.Leaves) std::erase(roomUsers, presence);
    for (const nakama::Presence& presence : event.Joins) {
        if (std::ranges::find(roomUsers, presence) == roomUsers.end()) roomUsers.push_back(presence);
    }
    CountRoomUsers();
    LogInfo("{} players are in the team's chat", chatTab->onlineUserCount);
}

// Counts users, not presences: someone connected from two devices has two entries in `roomUsers`
// but adds one to the count.
void TeamMenuUI::CountRoomUsers() {
    std::set<std::string> users;
    for (const nakama::Presence& presence : roomUsers) users.insert(presence.UserId);
    chatTab->onlineUserCount = static_cast<int>(users.size());
    if (ActiveTeamTab == TeamTabContent::Chat) infoBar->SetOnlineText();
}

void TeamMenuUI::OnMessage(const nakama::ChannelMessage& message) {
    using nakama::MessageCode;
    if (!Channel || message.ChannelId != Channel->Id) return;
    LogInfo("Team chat message {} with code {}", message.MessageId, message.Code);
    const bool aboutPlayer = ExtensionsChannelMessage::IsYourMessage(message);
    // Handled at once, ahead of the queue, since the team is gone for this player. A kick of
    // someone else goes on as news.
    if (aboutPlayer && message.Code == MessageCode::Kicked) {
        ForgetTeam();
        return TellPlayer("Takımdan çıkarıldın");
    }
    const bool isNews =
        message.Code != MessageCode::Removed && !(aboutPlayer && message.Code == MessageCode::Left);
    // A help request gets its card by a notification.
    if (!isNews || ExtensionsChannelMessage::IsHelpMessage(message)) return;
    // Queued because delivery may wait for a sender's name. A single running delivery keeps the
    // messages in the order they came.
    inbox_.push_back(message);
    if (!delivering_.IsRunning()) delivering_ = Run(DeliverMessages());
}

Sequence TeamMenuUI::DeliverMessages() {
    while (!inbox_.empty()) {
        const nakama::ChannelMessage message = std::move(inbox_.front());
        inbox_.pop_front();
        if (IsOpenOn(TeamTabContent::Chat)) co_await chatTab->PrepareFor(message.SenderId);
        // Asked again because the player may have left the chat during the wait. Then the members
        // are refreshed instead, and the last read date stays where it was.
        if (!IsOpenOn(TeamTabContent::Chat)) {
            RefreshTeamMembers();
        } else if (!chatTab->IsInHistory(message)) {
            chatTab->AppendChatMessage(message, true);
            TeamChatTab::SetLastReadChannelMessageDate(message);
        }
    }
}

void TeamMenuUI::OnNotification(const nakama::Notification& notification) {
    LogInfo("Notification {} with code {}", notification.Id, notification.Code);
    const bool aboutHelp = notification.Code == HelpAsked || notification.Code == HelpGiven;
    // News of the player's own request or help is dropped before it is remembered or handled.
    if (aboutHelp && notification.SenderId == Online().UserId()) return;
    if (IsFirstSeen(notification.Id)) Run(HandleNotification(notification));
}

// The same notification can come both live and in the replay, and only the first arrival counts.
// The set answers the question and the queue holds the order of arrival: when the 1001st id is
// added the oldest is forgotten, which leaves 1000.
bool TeamMenuUI::IsFirstSeen(const std::string& notificationId) {
    if (!handledNotifications_.insert(notificationId).second) return false;
    handledOrder_.push_back(notificationId);
    if (handledOrder_.size() > mostRemembered) {
        handledNotifications_.erase(handledOrder_.front());
        handledOrder_.pop_front();
    }
    return true;
}

void TeamMenuUI::DeleteFromServer(const std::string& notificationId) {
    toDelete_.push_back(notificationId);
    if (!deleting_.IsRunning()) deleting_ = Run(DeleteQueued());
}

/// One call at a time, so that the ids that come meanwhile go together, in as few requests as they fit.
Sequence TeamMenuUI::DeleteQueued() {
    while (!toDelete_.empty()) {
        // Empties the queue before the wait, so ids added during the call form the next batch. A
        // batch that fails is logged and not queued again.
        const std::vector<std::string> ids = std::exchange(toDelete_, {});
        try {
            co_await Online().Client().DeleteNotificationsAsync(Online().Session, ids);
        } catch (const std::exception& error) {
            LogError("{} notifications were not deleted: {}", ids.size(), error.what());
        }
    }
}

Sequence TeamMenuUI::HandleNotification(nakama::Notification notification) {
    try {
        switch (notification.Code) {
            case JoinRequested: co_await OnJoinRequested(notification); break;
            case Accepted: co_await OnAccepted(notification); break;
            case MembershipChanged: co_await OnMembershipChanged(notification); break;
            case RequestEnded: co_await OnRequestEnded(notification); break;
            case HelpAsked:
            case HelpGiven: co_await OnHelpNews(notification); break;
            default: break;
        }
    } catch (const MalformedJson& error) {
        LogError("Notification {} cannot be read: {}", notification.Id, error.what());
    }
    // Reached after unreadable content and unknown codes as well, so that these do not stay on the
    // server. It comes after the handler, which may wait for a long time first.
    DeleteFromServer(notification.Id);
}

Sequence TeamMenuUI::ReplayNotifications() {
    nakama::NotificationList stored;
    try {
        stored = co_await Online().Client().ListNotificationsAsync(Online().Session, 100,
                                                                   Prefs().GetString(cursorKey));
    } catch (const std::exception& error) {
        co_return LogError("The stored notifications were not listed: {}", error.what());
    }
    // Saved only after a listing that worked, so after a failure the next replay starts from the
    // same place. One call lists at most 100 notifications.
    Prefs().SetString(cursorKey, stored.CacheableCursor);
    LogInfo("{} stored notifications", stored.Notifications.size());
    for (const nakama::Notification& notification : stored.Notifications) {
        if (IsFirstSeen(notification.Id)) Replay(notification);
        // Deleted even if it was seen before, since the first deletion may have failed.
        DeleteFromServer(notification.Id);
    }
}

Sequence TeamMenuUI::OnJoinRequested(nakama::Notification notification) {
    co_await membersTab->FetchGroupMemberAndScores();
    // A request card added while the history is still loading could be lost when the chat is
    // filled. The requester is looked up after this wait, because a reload of the roster meanwhile
    // could leave an older pointer dangling.
    co_await chatTab->Loaded();
    const GroupMember* requester = membersTab->Find(notification.SenderId);
    if (!IsOpenOn(TeamTabContent::Chat))
        Announce((requester ? requester->User.User.DisplayName : "Bir oyuncu") +
                 " takımına katılmak istiyor.");
    else if (requester && requester->IsRequest())
        chatTab->AppendUserRequest(requester->User.User, false);
}

Sequence TeamMenuUI::OnAccepted(nakama::Notification notification) {
    co_await CheckGroup();
    if (IsOpen()) {
        TellPlayer(Markup::Escape(notification.Subject));
        CloseTeamMenu();
    } else {
        const GroupMember* sender = membersTab->Find(notification.SenderId);
        Announce(sender ? sender->User.User.DisplayName + " takıma kabul edildin." : notification.Subject);
    }
    // While a team is being founded its result is not ready, and the button's badge is changed
    // only after that.
    co_await Until([this] { return TeamResultReady; });
    TeamButtonController::instance->ChangeTeamBadge();
}

Sequence TeamMenuUI::OnMembershipChanged(nakama::Notification notification) {
    co_await CheckGroup();
    if (IsOpen()) CloseTeamMenu();
    TellPlayer(Markup::Escape(notification.Subject));
}

Sequence TeamMenuUI::OnRequestEnded(nakama::Notification notification) {
    // Comes first because the cards drawn below take their standing from this state. The search
    // tab redraws the teams it has, while the join tab fetches new ones.
    state.ForgetRequestTo(TextAt(ParseJson(notification.Content), "group_id"));
    if (teamInfoWithMembers->node.IsActive()) teamInfoWithMembers->ClosePanel();
    if (IsOpenOn(TeamTabContent::Search)) searchTab->OnSearcResultFetched();
    if (IsOpenOn(TeamTabContent::Join)) joinTab->Show();
    co_await Until([this] { return TeamResultReady; });
    TeamButtonController::instance->SetTeamBadge();
}

Sequence TeamMenuUI::OnHelpNews(nakama::Notification notification) {
    if (!IsOpen()) LightUnreadDot();
    if (!IsOpenOn(TeamTabContent::Chat)) co_return;
    // The record lies in the content's "message" field and is turned back into text, the form
    // FromWrapped takes.
    const auto record =
        ChatHelpMetadata::FromWrapped(DumpJson(FieldAt(ParseJson(notification.Content), "message")),
                                      Online().UserId(), Clocks().GetDateTimeByDevice());
    co_await chatTab->PrepareFor(record.UserId);
    // The chat may have been closed while the sender was looked up.
    if (!IsOpenOn(TeamTabContent::Chat)) co_return;
    if (notification.Code == HelpGiven)
        chatTab->UpdateChatHelp(record);
    else if (record.MustShow())
        chatTab->AppendChatHelp(record, true);
}

}  // namespace dizava
