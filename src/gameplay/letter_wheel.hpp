#pragma once

#include "engine/image.hpp"
#include "engine/input.hpp"
#include "engine/layouts.hpp"
#include "engine/text.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class LetterButtonController final : public PointerHandler {
public:
    Color DefaultButtonColor, DefaultTextColor;
    Wired<Ref<Text>> text{"text"};
    Wired<Ref<Box>> ButtonImage{"ButtonImage"};

    void setSelectedColors();
    void setDefaultColors();

    void OnPointerDown(const Pointer&) override;
    void OnPointerEnter(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
};

/// Builds and shuffles the wheel.
class UILetterController final : public SingletonBehaviour<UILetterController> {
public:
    Wired<Ref<Node>> LetterContainer{"LetterContainer"};
    /// Makes a button of the given size.
    Wired<std::function<LetterButtonController&(Node& parent, float size)>> LetterButtonTemplate{
        "LetterButtonTemplate"};
    Wired<Ref<RadialLayout>> radialLayout{"radialLayout"};
    std::string LettersInTableString;

    void InitLettersForGame();
    void ShuffleLetters();

private:
    void clearLetterContainer() { LetterContainer->DestroyChildren(); }
    /// Sizes the circle and gives the size of a button.
    float setLetterContainer();

    /// The places that shuffling permutes.
    std::vector<Vec2> positons;
};

/// A radial layout whose children stand on the circle.
class RadialLayout1 final : public RadialLayout {
public:
    RadialLayout1() { childPivot = anchor::bottom; }
};

}  // namespace dizava
