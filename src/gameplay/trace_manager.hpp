#pragma once

#include "progress/singletons.hpp"

namespace dizava {

class LetterButtonController;
class Polyline;
class Text;

/// Follows one swipe over the wheel.
class TraceManager final : public SingletonBehaviour<TraceManager> {
public:
    enum class MouseStates { Clicked = 0, Released = 1 };

    /// Its node has the same centre as the wheel.
    Wired<Ref<Polyline>> lineRenderer{"lineRenderer"};
    /// Its parent is the panel above the wheel.
    Wired<Ref<Text>> CollectedText{"CollectedText"};
    /// Empty between swipes.
    std::string CollectedString;

    void InitTraceManger();
    void StartCollecting();
    /// Adds a letter, or steps back when it is the one before the last.
    void AddMe(LetterButtonController& button);
    void ReleaseCollecting();

    void Start() override;
    void Update() override;
    /// The line follows the pointer.
    bool UpdatesByItself() const override { return false; }

private:
    using Buttons = std::vector<Ref<LetterButtonController>>;

    Node& Panel() const;
    void DrawLine();
    void checkCollectedString();
    void setDefaultColorsLetterButtons();
    Sequence AnimateLineRenderer();

    MouseStates mouseState = MouseStates::Released;
    Buttons SelectedLetterButtons;
    /// Those of the last swipe, which stay lit for a moment.
    Buttons ClearedSelectedLetterButtons;
    SequenceHandle pendingClearing;
};

}  // namespace dizava
