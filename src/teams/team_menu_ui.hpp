#pragma once

#include <deque>
#include <set>

#include "gameplay/screens.hpp"
#include "platform/backend_types.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class TeamBadgeCreateTab;
class TeamChatTab;
class TeamCreateTab;
class TeamInfoPopUp;
class TeamInfoWithMembersPopUp;
class TeamInfoWithoutMembersPopUp;
class TeamJoinResultTab;
class TeamMembersTab;
class TeamMenuInfoBar;
class TeamMenuTab;
class TeamMenuTabButton;
class TeamSearchResultTab;

enum class TeamTabContent { Join = 0, Chat = 1, Create = 2, Members = 3, Search = 4, TeamBadge = 5 };
enum class TeamTabButton { Join = 0, Create = 1, Search = 2 };

struct TeamMenuUIState {
    std::optional<nakama::Group> UserClan;
    /// A nakama::GroupState, or -1 without a team.
    int UserClanRank = -1;
    /// The other memberships, which are requests to join.
    std::vector<nakama::UserGroup> UserGroups;

    bool IsOwnTeam(const std::string& groupId) const { return UserClan && UserClan->Id == groupId; }
    bool IsLeader() const { return UserClanRank == nakama::GroupState::Leader; }
    /// The player's state in a group that has been asked to take the player.
    std::optional<int> RequestTo(const std::string& groupId) const;
    void ForgetRequestTo(const std::string& groupId);
};

/// The hub of the teams: knows the player's team, runs the team menu, and routes the socket's events.
class TeamMenuUI final : public SingletonBehaviour<TeamMenuUI> {
public:
    TeamTabContent ActiveTeamTab = TeamTabContent::Join;
    TeamTabButton CurrentTabButton = TeamTabButton::Join;
    int TeamStartLevel = 9;
    /// The player's membership is known.
    bool TeamResultReady = false;
    std::optional<nakama::Channel> Channel;
    TeamMenuUIState state;
    /// Who is in the channel. A player who reconnects may be there twice for a moment, and counts once.
    std::vector<nakama::Presence> roomUsers;

    Wired<Ref<Node>> Panel{"Panel"};
    Wired<Ref<Node>> BackButton{"BackButton"};
    Wired<Ref<Node>> WaitingPanel{"WaitingPanel"};
    /// In the order of TeamTabButton.
    Wired<std::vector<Ref<TeamMenuTabButton>>> tabButtons{"tabButtons"};
    Wired<Ref<TeamMenuInfoBar>> infoBar{"infoBar"};
    Wired<Ref<TeamJoinResultTab>> joinTab{"joinTab"};
    Wired<Ref<TeamMembersTab>> membersTab{"membersTab"};
    Wired<Ref<TeamSearchResultTab>> searchTab{"searchTab"};
    Wired<Ref<TeamCreateTab>> createTab{"createTab"};
    Wired<Ref<TeamBadgeCreateTab>> badgeTab{"badgeTab"};
    Wired<Ref<TeamChatTab>> chatTab{"chatTab"};
    Wired<Ref<TeamInfoWithMembersPopUp>> teamInfoWithMembers{"teamInfoWithMembers"};
    Wired<Ref<TeamInfoWithoutMembersPopUp>> teamInfoWithoutMembers{"teamInfoWithoutMembers"};
    Wired<Ref<TeamInfoPopUp>> teamInfoPop{"teamInfoPop"};

    // team_menu.cpp
    bool IsOpen() const { return Panel->IsActive(); }
    bool IsOpenOn(TeamTabContent tab) const { return IsOpen() && ActiveTeamTab == tab; }
    void OpenTeamMenu();
    void CloseTeamMenu();
    /// Closes a pop-up of the menu, or else the menu.
    void Back();
    void OnClickChatAndJoinButton();
    void OnClickMembersAndCreateButton();
    void OnClickSearchButton();
    void SetBarButtonsInteractable(bool interactable);
    void HideAllTabs();
    /// Calls come in pairs, which may overlap; TeamWaiting makes one.
    void EnableWaitingPanel();
    void DisableWaitingPanel();
    /// Reloads the members tab when it shows; with the menu closed, lights the unread dot.
    void RefreshTeamMembers();

    // team_membership.cpp. The tasks throw when a call fails, except where they say otherwise.
    bool HasUserTeam() const { return state.UserClan.has_value(); }
    /// These two throw when there is none.
    const nakama::Group& OwnTeam() const;
    const std::string& ChannelId() const;
    void CheckGroupStartUp();
    /// Reloads the groups and joins the chat again. Never throws; false when the chat was not joined.
    Task<bool> CheckGroup();
    Sequence LoadUserGroups();
    /// Also begins to listen to the socket, with or without a team. Never throws.
    Task<bool> JoinChat();
    Sequence WithdrawRequest(std::string groupId);
    Sequence LeaveTeam();

private:
    void SelectTab(TeamTabButton button, TeamMenuTab& tab);
    std::vector<TeamInfoPopUp*> PopUps() const;

    Sequence CheckAtStartUp();
    Sequence CheckUnreadMessages();
    Sequence JoinOwnChannel();
    void LeaveChannel();
    void ForgetTeam();

    // team_events.cpp
    void ListenToSocket();
    /// Counts no one while the socket is lost; once it is back, its presence events count those who are
    /// there.
    Sequence FollowTheSocket();
    void OnPresence(const nakama::ChannelPresenceEvent& event);
    void CountRoomUsers();
    void OnMessage(const nakama::ChannelMessage& message);
    Sequence DeliverMessages();
    void OnNotification(const nakama::Notification& notification);
    Sequence HandleNotification(nakama::Notification notification);
    Sequence ReplayNotifications();
    Sequence OnJoinRequested(nakama::Notification notification);
    Sequence OnAccepted(nakama::Notification notification);
    Sequence OnMembershipChanged(nakama::Notification notification);
    Sequence OnRequestEnded(nakama::Notification notification);
    Sequence OnHelpNews(nakama::Notification notification);
    /// Whether the notification is new to this hub; it is remembered from then on.
    bool IsFirstSeen(const std::string& notificationId);
    /// Sends the deletion without waiting for it.
    void DeleteFromServer(const std::string& notificationId);
    Sequence DeleteQueued();

    SavedScreen currentScreen;
    int waits_ = 0;
    /// Live messages wait here, in order, while the history loads or a sender is looked up.
    std::deque<nakama::ChannelMessage> inbox_;
    SequenceHandle delivering_, following_;
    /// A notification is still stored while it is handled, so a replay may bring it again. The last ones seen
    /// are enough for that, in the order seen.
    std::set<std::string> handledNotifications_;
    std::deque<std::string> handledOrder_;
    /// The notifications to delete once the deletion under way is done, all in one call.
    std::vector<std::string> toDelete_;
    SequenceHandle deleting_;
};

inline TeamMenuUI& Teams() {
    return *TeamMenuUI::instance;
}

/// Keeps the team menu's waiting overlay up, and the Back key off, until it ends, however that happens.
class TeamWaiting {
public:
    TeamWaiting() { menu_->EnableWaitingPanel(); }
    ~TeamWaiting() {
        if (menu_) menu_->DisableWaitingPanel();
    }
    TeamWaiting(const TeamWaiting&) = delete;

private:
    Ref<TeamMenuUI> menu_ = TeamMenuUI::instance;
};

}  // namespace dizava
