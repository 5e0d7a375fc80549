/*
 * Shows a panel in which a pointer repeatedly acts out a swipe between two nodes. The repetition
 * starts once the opening motion completes, and closing stops it before the dialog shrinks.
 */
#include "meta/dictionary_tutorial.hpp"

#include "gameplay/shortcuts.hpp"
#include "meta/dialog_motion.hpp"

namespace dizava {

void DictionaryTutorial::OpenDictionaryPanelInGame() {
    Sounds().PlaySoundFx("pop");
    screen_.Enter(Screens::DictionaryTutorialPanel);
    OpenDialog(*DictionaryTutorialPanel).OnComplete([this] { InvokeRepeat(); });
}

void DictionaryTutorial::CloseDictionaryPanel() {
    CancelInvokeRepeat();
    LogInfo("CloseDictionaryPanel");
    screen_.Restore();
    Sounds().PlayButtonClick();
    CloseDialog(*DictionaryTutorialPanel);
}

void DictionaryTutorial::InvokeRepeat() {
    Every(1.5f, 3.5f, [this] { Run(ShowSwipeWord()); });
}

void DictionaryTutorial::CancelInvokeRepeat() {
    // The sequence and the pointer's tweens stop before the pointer is hidden, since either could
    // still change its scale.
    StopAllSequences();
    CancelTweens(*pointer);
    Localscalezero();
}

// One round lasts 0.5 + 0.3 + 0.85 + 0.5 = 2.15 seconds.
Sequence DictionaryTutorial::ShowSwipeWord() {
    pointer->SetWorldPosition(from->WorldPosition());
    pointer->SetScale(1.2f);
    co_await ScaleTo(*pointer, 1, 0.5f).With(Ease::InExpo);
    co_await MoveToWorld(*pointer, to->WorldPosition(), 0.85f).Delay(0.3f);
    co_await Seconds(0.5f);
    Localscalezero();
}

}  // namespace dizava
