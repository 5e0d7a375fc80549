/*
 * Teaches two words by showing a hint and moving a pointer over the letters. Update moves on to
 * the second word, cancels the demonstration while letters are being swiped and starts it again
 * afterwards. Completing the level hides the panel, lifts the input block and destroys the node.
 */
#include "gameplay/tutorial_controller.hpp"

#include "gameplay/block_ui_controller.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/level_rules.hpp"
#include "gameplay/shortcuts.hpp"
#include "gameplay/trace_manager.hpp"

namespace dizava {
namespace {

constexpr const char* firstWord = "SÖZ";

bool IsFirstWordInGrid() {
    const Puzzle& level = LevelManager::instance->level;
    const int index = FindLevelWord(level, firstWord);
    return index >= 0 && level.PuzzleWords[index].isFound;
}

}  // namespace

void TutorialController::Start() {
    LevelManager::OnLevelCompleted.Add(*this, &TutorialController::OnLevelCompleted);
    for (const Ref<Node>& part : {tutorialPanel, text1, text2}) part->SetActive(false);
    CancelDemonstration();
}

void TutorialController::StartTutorial() {
    tutorialPanel->SetActive(true);
    enable = true;
    BlockUIController::instance->BlockForTutorial();
}

void TutorialController::Update() {
    if (!enable) return;
    const std::string& swiped = TraceManager::instance->CollectedString;
    // A resumed level may hold the first word already.
    if (wordindex == 0 && (swiped == firstWord || IsFirstWordInGrid())) {
        wordindex = 1;
        text1->SetActive(false);
        CancelDemonstration();
    }
    if (!swiped.empty()) return CancelDemonstration();
    if (!demonstration_.IsRunning()) demonstration_ = Run(Demonstrate());
}

Sequence TutorialController::Demonstrate() {
    // Due times are fixed points 3 seconds apart, the first after 1 second, so the length of a
    // round does not shift the next. The first word takes 0.25 + 2 × 0.5 + 0.25 = 1.5 seconds,
    // which leaves about 1.5 seconds of rest.
    for (double due = GameTime() + 1;; due += 3) {
        co_await Seconds(due - GameTime());
        Node& hint = wordindex == 0 ? *text1 : *text2;
        if (!hint.IsActive()) Sounds().PlaySoundFx("pop");
        hint.SetActive(true);

        // The word's index is also its first letter: word 0 passes over children 0, 1 and 2, word
        // 1 over 1 and 2.
        int letter = wordindex;
        pointer->SetWorldPosition(LetterContainer->Child(letter).WorldPosition());
        pointer->SetScale(1);
        co_await Seconds(0.25f);
        while (++letter < 3)
            co_await MoveToWorld(*pointer, LetterContainer->Child(letter).WorldPosition(), 0.5f);
        co_await Seconds(0.25f);
        pointer->SetScale(0);
    }
}

void TutorialController::CancelDemonstration() {
    demonstration_.Stop();
    // The pointer's tweens are cancelled along with the sequence, so a move already begun cannot
    // carry on.
    CancelTweens(*pointer);
    pointer->SetScale(0);
}

void TutorialController::OnLevelCompleted() {
    tutorialPanel->SetActive(false);
    BlockUIController::instance->UnBlockforTutorial();
    node.Destroy();
}

}  // namespace dizava
