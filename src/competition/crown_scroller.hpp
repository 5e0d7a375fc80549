#pragma once

#include "competition/crown_rules.hpp"
#include "competition/crown_track_items.hpp"

namespace dizava {

class ScrollView;

/// The crown track: the season's crowns along a scale of points, with a marker at the player's.
class CrownScroller final : public Component {
public:
    /// The length of the scale's node, whose middle is the middle of the scrolled content.
    static constexpr int scaleLength = 6400;

    Wired<Ref<CrownController>> crownController{"crownController"};
    Wired<Ref<CrownPoint>> crownPoint{"crownPoint"};
    Wired<Ref<CrownScrollDotController>> crownScrollDotController{"crownScrollDotController"};
    Wired<Ref<ScrollView>> view{"view"};
    /// Transparent until the track is set up.
    Wired<Ref<Node>> canvasGroup{"canvasGroup"};
    float AnimatonTime = 2;

    void Init();
    /// Counts the marker up from crown to crown. The season's total must include the points already.
    Sequence AnimateRewardPoints(int pointtoadd);

    /// The content's x that brings a value to the middle of the view.
    static int CalculateScrollPosition(int points) { return scaleLength / 2 - TrackPosition(points); }
    static int CalculateCurrentCrownPoint(int points) { return ThresholdReached(points); }
    static int CalculateNextPoint(int points) { return NextThreshold(points); }
    /// The second one also moves the strip along.
    void AddPointAndAnimateCrownPoint(int from, int to) { Count(from, to, false); }
    void AddPointAndAnimateCrownPointAndCrown(int from, int to) { Count(from, to, true); }

    void OnDisable() override { canvasGroup->alpha = 0; }

private:
    Sequence SetUp();
    void CenterOn(int points);
    void Count(int from, int to, bool follow);
    Sequence CountToCrown(int from, int to, bool follow);
    Sequence CountRest(int from, int to);

    SequenceHandle settingUp_;
};

}  // namespace dizava
