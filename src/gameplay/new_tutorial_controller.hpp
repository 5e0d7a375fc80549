#pragma once

#include "progress/singletons.hpp"

namespace dizava {

class Text;

/// Dims the screen around a copy of one control, with an arrow and a remark.
class NewTutorialController final : public SingletonBehaviour<NewTutorialController> {
public:
    Ref<Node> TutorialPanel, Arrow;
    /// Its parent is its background.
    Ref<Text> TutorialText;

    /// Tapping the copy closes the overlay and then runs `action`.
    void TutorialThis(const std::string& tuttoText, const Node& tutoObject,
                      std::function<void()> action = {});
    void CloseTutorialPanel();

    // WIRE(competition): the three fixed tutorials (gap 20) and Test, Test2, Test3

private:
    void PointAt(const Rect& target, float gap);
};

}  // namespace dizava
