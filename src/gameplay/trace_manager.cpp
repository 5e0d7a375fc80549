/*
 * Gathers the letters of a swipe into a string and hands it to LevelManager on release.
 * StartCollecting opens the swipe, AddMe changes the selection and rebuilds the text from it,
 * Update redraws the line, and ReleaseCollecting ends it. The buttons then pass to a second list,
 * whose colours are reset after 0.15 seconds, or at once if a new swipe begins sooner.
 */
#include "gameplay/trace_manager.hpp"

#include "base/text.hpp"
#include "gameplay/letter_wheel.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"

namespace dizava {

Node& TraceManager::Panel() const {
    return *CollectedText->node.Parent();
}

void TraceManager::Start() {
    Panel().SetActive(false);
}

void TraceManager::InitTraceManger() {
    mouseState = MouseStates::Released;
    SelectedLetterButtons.clear();
    CollectedString = CollectedText->text = "";
    lineRenderer->points.clear();
    // The colour is copied here, so LevelColor must be set before this call.
    lineRenderer->color = Panel().Get<Box>()->color = LevelManager::instance->LevelColor;
}

void TraceManager::StartCollecting() {
    mouseState = MouseStates::Clicked;
    CancelTweens(Panel());
    Panel().SetScale(1);
    Panel().nudge = {};
    // Left running, the old sequence would wipe the line of the new swipe. Its other task,
    // resetting the colours, is done here instead.
    pendingClearing.Stop();
    setDefaultColorsLetterButtons();
}

void TraceManager::AddMe(LetterButtonController& button) {
    if (mouseState != MouseStates::Clicked) return;
    Buttons& selected = SelectedLetterButtons;
    // With S, Ö and Z selected, reaching Ö again drops Z, while reaching S or Z changes nothing.
    if (std::ranges::count(selected, Ref<LetterButtonController>(button)) == 0) {
        Sounds().PicupLetter();
        selected.emplace_back(button);
        button.setSelectedColors();
    } else if (selected.size() > 1 && selected[selected.size() - 2].Get() == &button) {
        Sounds().ReleaseLetter();
        selected.back()->setDefaultColors();
        selected.pop_back();
    }

    CollectedString.clear();
    for (const auto& letter : selected) CollectedString += letter->text->text;
    CollectedText->text = Markup(CollectedString);
    Panel().SetActive(true);
    Panel().sizeDelta.x = CollectedText->Layout().size.x + Panel().sizeDelta.y * 0.8f;
}

void TraceManager::Update() {
    if (mouseState == MouseStates::Clicked) DrawLine();
}

void TraceManager::DrawLine() {
    std::vector<Vec2>& points = lineRenderer->points;
    points.clear();
    for (const auto& button : SelectedLetterButtons) points.push_back(button->node.LocalPosition());
    // Until every letter is taken the line ends at the pointer: on a wheel of five, four selected
    // letters give five points, and so do five.
    const bool lettersLeft = std::ssize(points) < UILetterController::instance->LetterContainer->ChildCount();
    if (mouseState == MouseStates::Clicked && lettersLeft) {
        points.push_back(lineRenderer->node.ToWorld().Invert(Input::Current().PointerPosition()));
    }
}

void TraceManager::ReleaseCollecting() {
    // The exchange makes a second release do nothing. It also sets the state before the check, so
    // the last DrawLine leaves out the pointer.
    if (std::exchange(mouseState, MouseStates::Released) == MouseStates::Clicked) checkCollectedString();
}

void TraceManager::checkCollectedString() {
    DrawLine();
    if (Length(CollectedString) > 1) {
        LevelManager::instance->LookUpWordInPuzzle(CollectedString);
    } else {
        Panel().SetActive(false);
    }
    ClearedSelectedLetterButtons = std::exchange(SelectedLetterButtons, {});
    CollectedString.clear();
    pendingClearing = Run(AnimateLineRenderer());
}

Sequence TraceManager::AnimateLineRenderer() {
    co_await Seconds(0.15f);
    lineRenderer->points.clear();
    setDefaultColorsLetterButtons();
}

void TraceManager::setDefaultColorsLetterButtons() {
    // The list is emptied as it is read, and buttons that no longer exist are passed over.
    for (const auto& button : std::exchange(ClearedSelectedLetterButtons, {})) {
        if (button) button->setDefaultColors();
    }
}

}  // namespace dizava
