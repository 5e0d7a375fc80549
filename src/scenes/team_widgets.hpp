#pragma once

#include "scenes/frames.hpp"
#include "scenes/main_scene.hpp"
#include "teams/team_menu_ui.hpp"

/// The parts of the team menu, and what they share.
namespace dizava {

class TeamBadge;
class TeamMemberEntry;
struct TeamJoinButton;

inline constexpr float teamButtonHeight = 124;

/// A tab that fills the parent, hidden.
template <class Tab>
Tab& AddTeamTab(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.alpha = 0;
    node.receivesInput = false;
    return node.Add<Tab>();
}

void BuildBadgeArt(const MainScene& scene);
/// `place` should be square.
TeamBadge& AddTeamBadge(Node& parent, std::string name, const Placement& place);
TeamMemberEntry& MemberRow(Node& parent);
TeamJoinButton JoinButton(Node& parent, std::string name, const Placement& place);
/// Second-rank text, to the left.
Text& AddRemark(Node& parent, std::string name, const Placement& place, Markup text = "");
/// Two buttons side by side along the bottom; the first is the lesser choice.
Placement ButtonOfPair(int index);

void BuildTeamLists(Node& tabs, TeamMenuUI& menu);
void BuildTeamForm(Node& tabs, TeamMenuUI& menu);
void BuildBadgeEditor(Node& tabs, TeamMenuUI& menu);
void BuildTeamChat(Node& tabs, TeamMenuUI& menu);
void BuildTeamPopUps(Node& parent, TeamMenuUI& menu);

}  // namespace dizava
