#pragma once

#include "progress/singletons.hpp"

namespace dizava {

class Text;

/// Dims the screen around a copy of one control, with an arrow and a remark.
class NewTutorialController final : public SingletonBehaviour<NewTutorialController> {
public:
    /// Between the target, the arrow and the remark.
    static constexpr float usualGap = 40, closeGap = 20;

    Wired<Ref<Node>> TutorialPanel{"TutorialPanel"};
    Wired<Ref<Node>> Arrow{"Arrow"};
    /// Its parent is its background.
    Wired<Ref<Text>> TutorialText{"TutorialText"};

    /// Tapping the copy closes the overlay and then runs `action`.
    void TutorialThis(const std::string& tuttoText, const Node& tutoObject, std::function<void()> action = {},
                      float gap = usualGap);
    void CloseTutorialPanel();

    // leaderboard_tutorials.cpp
    void PointAtLeaderboardButton(float gap = usualGap);
    void PointAtOwnRow(float gap = usualGap);
    void PointAtShareButton(float gap = usualGap);
    void OpenTutorialForLeaderboardPanel() { PointAtLeaderboardButton(closeGap); }
    void OpenTutorialForProfileEditPanel() { PointAtOwnRow(closeGap); }
    void OpenTutorialForShareLeaderboardPanel() { PointAtShareButton(closeGap); }

    /// Samples for trying the overlay.
    void Test() { PointAtOwnRow(); }
    void Test2() { PointAtLeaderboardButton(); }
    void Test3() { PointAtShareButton(); }

private:
    void PointAt(const Rect& target, float gap);
};

}  // namespace dizava
