#pragma once

#include "online/side_button.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class TeamBadge;

/// The way into the team menu. It slides in once the player's membership is known.
class TeamButtonController final : public SingletonBehaviour<TeamButtonController, SideButton> {
public:
    Wired<Ref<Node>> NoTeamPanel{"NoTeamPanel"};
    Wired<Ref<Node>> NotiIcon{"NotiIcon"};
    Wired<Ref<dizava::TeamBadge>> TeamBadge{"TeamBadge"};

    /// Shows the own team's badge, as it was when first shown, or the look for no team.
    void SetTeamBadge();
    /// The same with the badge as it is now.
    void ChangeTeamBadge();
    /// The unread dot.
    void EnableNotiIcon(bool lit) { NotiIcon->SetActive(lit); }

    void HandleClick() override;
    void Start() override;

private:
    Sequence ShowSequence() override;
};

}  // namespace dizava
