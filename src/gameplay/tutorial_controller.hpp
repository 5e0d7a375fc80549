#pragma once

#include "progress/singletons.hpp"

namespace dizava {

/// Teaches swiping on the first level, whose wheel is S, Ö, Z.
class TutorialController final : public SingletonBehaviour<TutorialController> {
public:
    Wired<Ref<Node>> tutorialPanel{"tutorialPanel"};
    Wired<Ref<Node>> pointer{"pointer"};
    Wired<Ref<Node>> LetterContainer{"LetterContainer"};
    Wired<Ref<Node>> text1{"text1"};
    Wired<Ref<Node>> text2{"text2"};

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
