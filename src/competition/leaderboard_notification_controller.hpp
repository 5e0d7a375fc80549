#pragma once

#include "engine/node.hpp"

namespace dizava {

class Box;
class Text;

/// The finish panel's banner that tells how the level changed the player's place.
class LeaderboardNotificationController final : public Component {
public:
    Wired<Ref<Text>> NotiText{"NotiText"};
    Wired<Ref<Node>> PS{"PS"};
    Wired<Ref<Node>> arrow{"arrow"};
    Wired<Ref<Box>> BackgroundImage{"BackgroundImage"};
    Color positive, negative;

    void Init();
    /// Appears once there is a change to tell, if ever.
    void Show();
    void Hide();

private:
    Sequence ShowWhenReady();
};

}  // namespace dizava
