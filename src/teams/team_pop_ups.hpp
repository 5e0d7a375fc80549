#pragma once

#include "teams/team_discovery.hpp"
#include "teams/team_members_tab.hpp"

namespace dizava {

/// The pop-up about teams, and the base of the other two. Its node is the dialog's backdrop.
class TeamInfoPopUp : public Component {
public:
    void OpenPanel();
    void ClosePanel();
};

/// The facts about a team that head its pop-up.
class TeamSummaryPopUp : public TeamInfoPopUp {
public:
    Wired<Ref<TeamBadge>> teamBadge{"teamBadge"};
    Wired<Ref<Text>> teamNameText{"teamNameText"};
    Wired<Ref<Text>> teamDescText{"teamDescText"};
    Wired<Ref<Text>> teamMembersCountText{"teamMembersCountText"};
    Wired<Ref<Text>> teamScoreText{"teamScoreText"};
    Wired<Ref<Text>> teamHelpText{"teamHelpText"};
    Wired<Ref<Text>> teamRequiredText{"teamRequiredText"};
    Wired<Ref<Text>> teamJoinTypeText{"teamJoinTypeText"};

protected:
    /// Leaves the two totals empty.
    void ShowSummary(const nakama::Group& group, int memberCount, int requiredScore);
    /// Leaves the player's own team.
    Sequence Leave();
};

/// Any team with its members, and the way to join it.
class TeamInfoWithMembersPopUp final : public TeamSummaryPopUp, public Roster {
public:
    TeamJoinButton joinGroupButton;
    /// The content of a scroll view.
    Wired<Ref<Node>> container{"container"};
    Prefab<TeamMemberEntry> entryTemplate;
    ApiJoinGroup displayedGroup;
    HelpRecords UserHelps;

    void OpenPanel(const ApiJoinGroup& group);
    void SetDisplayGroup(const ApiJoinGroup& group) { displayedGroup = group; }
    void SetUI();
    void LoadMembers();
    /// Does whichever of the following the button stands for.
    void OnClickJoinGroupButton();
    void OnClickJoinButton();
    void OnClickJoinButNotEnoughScoreButton();
    void OnClickJoinButtonWithTeam();
    void OnClickCancelRequest() { Run(Withdraw()); }
    void OnClickRemoveGroupButton() { Run(Leave()); }

private:
    Sequence FetchGroupMemberAndScores();
    void DrawMembers();
    Sequence Join(ApiJoinGroup group);
    Sequence Withdraw();

    SequenceHandle loading_;
};

/// The player's own team, with the ways to leave and to edit it.
class TeamInfoWithoutMembersPopUp final : public TeamSummaryPopUp {
public:
    Wired<Ref<Node>> ForAdmin{"ForAdmin"};
    Wired<Ref<Node>> ForNormal{"ForNormal"};
    /// The edit form works on this record.
    dizava::TeamCreationInfo TeamCreationInfo;

    void OpenPanel();
    void SetTeamCreationInfo();
    void SetUI();
    void SetTeamTotalScore();
    void SetTotalHelpCount();

    /// These two ask first.
    void ConfirmOnClickRemoveGroupButtonAdmin();
    void OnClickRemoveGroupButtonNormal() { ConfirmOnClickRemoveGroupButtonAdmin(); }
    void OnClickRemoveGroupButtonAdmin() { Run(Leave()); }
    void OnClickEditGroupButtonAdmin();
};

}  // namespace dizava
