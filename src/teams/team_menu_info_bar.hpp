#pragma once

#include "engine/image.hpp"

namespace dizava {

class TeamBadge;
class Text;
class TextInput;

/// The bar above the content of the tabs: the own team, a line of advice, or the search field.
class TeamMenuInfoBar final : public Component {
public:
    Ref<Node> searchBar, infoWithoutTeam, infoWithTeam;
    Ref<TextInput> searchInputField;
    Ref<Text> infoWithoutTeamText, teamName, onlineUserCountText;
    Ref<TeamBadge> teamBadge;
    Ref<Node> teamInfoButton, withTeamInfoPopupButton, kickUserButton;
    Sprite editUserSprite, doneEditUserSprite;
    /// The member rows show their kick buttons.
    bool showKickButton = false;

    void RefreshUI();
    void SetOnlineText();
    void SetMembersCountText();
    void SetInfoBarForEditTeam();
    void ToggleKickMode();
    void Search();

private:
    void SetKickMode(bool on);
    void ShowOnly(const Node& part);
    void ShowTeam(bool onMembersTab);
};

}  // namespace dizava
