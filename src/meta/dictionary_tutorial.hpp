#pragma once

#include "gameplay/screens.hpp"
#include "progress/singletons.hpp"

namespace dizava {

/// Shows once how to swipe along a word in the grid for its meaning.
class DictionaryTutorial final : public SingletonBehaviour<DictionaryTutorial> {
public:
    Wired<Ref<Node>> DictionaryTutorialPanel{"DictionaryTutorialPanel"};
    Wired<Ref<Node>> pointer{"pointer"};
    Wired<Ref<Node>> from{"from"};
    Wired<Ref<Node>> to{"to"};

    void OpenDictionaryPanelInGame();
    void CloseDictionaryPanel();

    void Start() override { Localscalezero(); }

private:
    void InvokeRepeat();
    void CancelInvokeRepeat();
    Sequence ShowSwipeWord();
    void Localscalezero() { pointer->SetScale(0); }

    SavedScreen screen_;
};

}  // namespace dizava
