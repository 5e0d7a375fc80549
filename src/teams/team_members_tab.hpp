#pragma once

#include "competition/player_row.hpp"
#include "teams/chat_help_metadata.hpp"
#include "teams/roster.hpp"
#include "teams/team_menu_tab.hpp"

namespace dizava {

/// A member's row, in the members tab and in the details of a team.
class TeamMemberEntry final : public PlayerRow {
public:
    Wired<Ref<Node>> LeaderImage{"LeaderImage"};
    Wired<Ref<Node>> KickButtonContainer{"KickButtonContainer"};
    Wired<Ref<Text>> HelpText{"HelpText"};
    Wired<Ref<Button>> KickButton{"KickButton"};

    /// `helps` are the records of the member's team.
    void Set(const GroupMember& member, int rank, const HelpRecords& helps);
    void ShowKickButton();
    void HideKickButton();
    void OnClickKickButton() { Run(Kick()); }

private:
    Sequence Kick();
};

/// The own team's members. Everything else that needs them reads this roster.
class TeamMembersTab final : public TeamListTab, public Roster {
public:
    Prefab<TeamMemberEntry> entryTemplate;
    /// The row of a member who was kicked reads as absent.
    std::vector<Ref<TeamMemberEntry>> teamMemberEntries;

    void Show() override;
    void StopLoading() { loading_.Stop(); }
    /// Never throws.
    Task<bool> FetchGroupMemberAndScores();
    /// Fetches the members and draws them.
    Sequence OnSearcResultFetched();
    /// The team's own count stands in until the members are loaded.
    int MemberCount() const;

private:
    void DrawRows();

    SequenceHandle loading_;
};

}  // namespace dizava
