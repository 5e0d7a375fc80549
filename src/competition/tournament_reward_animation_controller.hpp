#pragma once

#include "competition/tournament.hpp"
#include "engine/image.hpp"

namespace dizava {

class OwedCoins;

/// Pays a tournament's reward, and shows where it goes.
class TournamentRewardAnimationController final : public Component {
public:
    static inline Ref<TournamentRewardAnimationController> instance;

    /// Above every panel; the parent of all that flies.
    Wired<Ref<Node>> RootCanvas{"RootCanvas"};
    /// Keeps touches from the screen while the reward is on its way.
    Wired<Ref<Node>> shield{"shield"};
    /// Where tokens appear, and the track's marker that they fly to.
    Wired<Ref<Node>> CrownPointPosition{"CrownPointPosition"};
    Wired<Ref<Node>> CrownPointTransform{"CrownPointTransform"};
    Wired<Ref<Node>> CrownPointTemplate{"CrownPointTemplate"};
    Sprite coinsprite;
    Wired<Ref<Image>> SpawnCrown{"SpawnCrown"};
    Wired<Ref<Image>> ProfileCrownImage{"ProfileCrownImage"};
    Wired<Ref<Node>> ProfileCrownImagePS{"ProfileCrownImagePS"};

    /// The whole collection. It closes the reward pop-up and frees the Back key.
    Sequence OnClickRewardButton();
    Sequence AnimateSpawnedCrownPoints();
    /// For a season that is at its cap: the points turn into coins.
    Sequence AnimateSpawnedCrownPoints2(int crownPoints);
    /// Takes the new crown from the track to the profile button, and closes the list.
    Sequence AnimateNewCrown();
    Sequence AnimateCoinsGeneral_CR(int coinCount, bool CollectedCoinSavedFirst);

    void Awake() override;

private:
    Sequence Pay(TournamentReward reward);
    Node& SpawnToken();
    Sequence FlyToMarker(Ref<Node> token, int number);
    Sequence TurnIntoCoin(Ref<Node> token, int number, int counterOnArrival);
    void ReplaceProfileCrown();

    Ref<OwedCoins> convertedCoins_;
};

}  // namespace dizava
