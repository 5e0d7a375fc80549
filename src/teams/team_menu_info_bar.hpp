#pragma once

#include "engine/image.hpp"

namespace dizava {

class TeamBadge;
class Text;
class TextInput;

/// The bar above the content of the tabs: the own team, a line of advice, or the search field.
class TeamMenuInfoBar final : public Component {
public:
    Wired<Ref<Node>> searchBar{"searchBar"};
    Wired<Ref<Node>> infoWithoutTeam{"infoWithoutTeam"};
    Wired<Ref<Node>> infoWithTeam{"infoWithTeam"};
    Wired<Ref<TextInput>> searchInputField{"searchInputField"};
    Wired<Ref<Text>> infoWithoutTeamText{"infoWithoutTeamText"};
    Wired<Ref<Text>> teamName{"teamName"};
    Wired<Ref<Text>> onlineUserCountText{"onlineUserCountText"};
    Wired<Ref<TeamBadge>> teamBadge{"teamBadge"};
    Wired<Ref<Node>> teamInfoButton{"teamInfoButton"};
    Wired<Ref<Node>> withTeamInfoPopupButton{"withTeamInfoPopupButton"};
    Wired<Ref<Node>> kickUserButton{"kickUserButton"};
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
