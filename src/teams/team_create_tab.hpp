#pragma once

#include "teams/team_menu_tab.hpp"
#include "teams/team_records.hpp"

namespace dizava {

class TeamBadge;
class TextInput;
class Toggle;

/// Makes the toggle of its node one choice among its siblings.
class TeamRadioButton final : public Component {
public:
    void Select();
    void Start() override;
};

/// The form that founds a team, or edits the one that the player leads.
class TeamCreateTab final : public TeamMenuTab {
public:
    Wired<Ref<TextInput>> TeamNameInput{"TeamNameInput"};
    Wired<Ref<TextInput>> TeamDescInput{"TeamDescInput"};
    Wired<Ref<Toggle>> RequiredScoreNo{"RequiredScoreNo"};
    Wired<Ref<Toggle>> RequiredScore25000{"RequiredScore25000"};
    Wired<Ref<Toggle>> RequiredScore50000{"RequiredScore50000"};
    Wired<Ref<Toggle>> JoinTypeAnyone{"JoinTypeAnyone"};
    Wired<Ref<Toggle>> JoinTypeByRequest{"JoinTypeByRequest"};
    Wired<Ref<dizava::TeamBadge>> TeamBadge{"TeamBadge"};
    Wired<Ref<Node>> ForCreate{"ForCreate"};
    Wired<Ref<Node>> ForEdit{"ForEdit"};

    void Show() override;
    void OnClickGenerateTeamButton();
    void OnClickTeamSaveButton();
    void OnClickTeamBadgeButton();
    /// Goes from the edit form back to the members.
    void EndEditing();

private:
    void ShowRecord(const TeamCreationInfo& record);
    void SetRequiredScore(int score);
    std::optional<int> ChosenScore() const;
    /// Nothing, once the player has been told, when the form cannot be sent.
    std::optional<TeamCreationInfo> CheckedRecord() const;
    /// Reloads the groups too. The player has been told when it gives false.
    Task<bool> Send(std::string function, TeamCreationInfo record);
    Sequence Create(TeamCreationInfo record);
    Sequence Save(TeamCreationInfo record);
};

}  // namespace dizava
