/*
 * Builds the wheel of letter buttons for a level, shuffles it, and passes touches on to the trace.
 * The level's letters fix the size of the circle and of the buttons, and the places found by the
 * layout are kept for shuffling. The buttons hold no trace of their own: press, entry and release
 * go straight to TraceManager.
 */
#include "gameplay/letter_wheel.hpp"

#include "base/text.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/level_rules.hpp"
#include "gameplay/shortcuts.hpp"
#include "gameplay/trace_manager.hpp"

namespace dizava {

void LetterButtonController::setSelectedColors() {
    ButtonImage->color = LevelManager::instance->LevelColor;
    text->color = colors::white;
}

void LetterButtonController::setDefaultColors() {
    ButtonImage->color = DefaultButtonColor;
    text->color = DefaultTextColor;
}

void LetterButtonController::OnPointerDown(const Pointer&) {
    // The pressed letter is part of the trace too, so collecting has to start before it is added.
    TraceManager::instance->StartCollecting();
    TraceManager::instance->AddMe(*this);
}

void LetterButtonController::OnPointerEnter(const Pointer&) {
    TraceManager::instance->AddMe(*this);
}

void LetterButtonController::OnPointerUp(const Pointer&) {
    TraceManager::instance->ReleaseCollecting();
}

float UILetterController::setLetterContainer() {
    const WheelMeasures measures = MeasureWheel(Length(LettersInTableString), LetterContainer->Size());
    radialLayout->fDistance = measures.radius;
    return measures.buttonSize;
}

void UILetterController::InitLettersForGame() {
    LettersInTableString = LevelManager::instance->level.LettersInPuzzle;
    clearLetterContainer();
    const float buttonSize = setLetterContainer();
    for (const std::string& letter : Letters(LettersInTableString)) {
        LetterButtonController& button = LetterButtonTemplate(*LetterContainer, buttonSize);
        button.node.name = button.text->text = Markup(letter);
        button.setDefaultColors();
    }
    // The buttons have their final places only after this, so the places are read below it and not
    // while the buttons are made.
    radialLayout->CalculateRadial();
    positons.clear();
    for (const Node* button : LetterContainer->Children()) positons.push_back(button->anchoredPosition);
}

void UILetterController::ShuffleLetters() {
    Sounds().PlaySoundFx("shuffleorposcard");
    // A copy of the stored places is permuted, not the buttons' present positions, so a shuffle
    // that interrupts another one still ends with each button exactly on the circle.
    std::vector<Vec2> places = positons;
    Rng().Shuffle(places);
    for (int k = 0; k < LetterContainer->ChildCount(); ++k) {
        CancelTweens(LetterContainer->Child(k));
        MoveTo(LetterContainer->Child(k), places[k], 0.2f).With(Ease::InCubic);
    }
    LogEvent("ce_booster_shuffle_click");
}

}  // namespace dizava
