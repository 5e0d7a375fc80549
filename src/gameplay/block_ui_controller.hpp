#pragma once

#include "progress/singletons.hpp"

namespace dizava {

class Box;

/// Switches groups of the gameplay screen's controls off while a tutorial or the choice of a cell runs.
class BlockUIController final : public SingletonBehaviour<BlockUIController> {
public:
    Wired<Ref<Node>> LetterContainerCanvasGroup{"LetterContainerCanvasGroup"};
    Wired<Ref<Box>> Plate{"Plate"};

    void Start() override;

    /// Leaves only the wheel.
    void BlockForTutorial();
    void UnBlockforTutorial();
    /// Leaves only the multi-letter hint.
    void DisableUIForMultiHint();
    void EnableUIForMultiHint();
    /// Leaves only the grid.
    void DisableUIForPickUpHint();
    void EnableUIForPickUpHint();

private:
    void BlockGeneral(bool blocked);
    void BlockLetters(bool blocked);

    Color plateColor;
};

}  // namespace dizava
