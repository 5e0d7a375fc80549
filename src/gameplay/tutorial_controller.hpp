#pragma once

#include "progress/singletons.hpp"

namespace dizava {

/// Teaches swiping on the first level, whose wheel is S, Ö, Z.
class TutorialController final : public SingletonBehaviour<TutorialController> {
public:
    Ref<Node> tutorialPanel, pointer, LetterContainer, text1, text2;

    void StartTutorial();

    void Start() override;
    void Update() override;

private:
    void OnLevelCompleted();
    Sequence Demonstrate();
    void CancelDemonstration();

    bool enable = false;
    /// The word being taught: "SÖZ", then "ÖZ", which starts one letter further round the wheel.
    int wordindex = 0;
    SequenceHandle demonstration_;
};

}  // namespace dizava
