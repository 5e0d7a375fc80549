#pragma once

#include <array>

#include "gameplay/screens.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Button;
class GridCellController;
class Text;

/// What the three hint buttons share: the face, the tap, the first-use tutorial and paying for a use.
class HintController : public Component {
public:
    Wired<Ref<Button>> button{"button"};
    Wired<Ref<Node>> Lock{"Lock"};
    Wired<Ref<Node>> RedCircle{"RedCircle"};
    /// The parent of `costText` is the price tag.
    Wired<Ref<Text>> freeUsesText{"freeUsesText"};
    Wired<Ref<Text>> costText{"costText"};
    /// Only for the hints that are locked at first.
    Wired<Ref<Node>> WarningPanel{"WarningPanel"};
    Wired<Ref<Node>> pointer{"pointer"};
    Wired<Ref<Text>> WarningPanelText{"WarningPanelText"};

    int FreeUses() const { return freeUses_; }
    bool IsTutorialOpen() const { return isTutorialOpen; }
    /// Stores them and redraws the face.
    void AddFreeUses(int count);

    void ShowButton();
    virtual void HideButton();
    /// Greys the button and hides its price, badge and lock, or undoes that.
    void SetBlocked(bool blocked);

    /// A use runs from BeginUse to Settle, and holds its price back from other hints meanwhile.
    void BeginUse();
    /// From now on the use has to be paid for.
    void NoteReveal() { owed_ = true; }
    /// Ends the use, paying at once for one that was cut short.
    void Settle();

    void Start() override;
    void OnApplicationPause(bool) override { Pay(); }
    void OnApplicationQuit() override { Pay(); }
    void OnDestroy() override { Pay(); }

protected:
    /// The tunables as they stand, and the texts and keys of one hint.
    struct Terms {
        int cost = 0, firstFreeUses = 0, FirstAppearIndex = 0, UnlockIndex = 0;
        const char* freeUsesKey = "";
        const char* tutorialKey = nullptr;
        const char* lockedText = "";
        const char* tutorialText = "";
    };
    virtual Terms CurrentTerms() const = 0;
    virtual void Use() = 0;
    virtual void BlockForTutorial(bool /*blocked*/) {}

    void OnClick();
    void RedrawFace();
    /// Pays, if anything is owed, and counts the coin counter down.
    Sequence Charge();
    void PointAt(Vec2 position);
    void StopPointer();

    bool isTutorialOpen = false;

private:
    bool IsLocked() const;
    bool CanAfford() const;
    void HideFaceDetails();
    Sequence ExplainLock();
    Sequence Teach();
    void EndTutorial();
    /// Gives the coins taken.
    int Pay();

    Terms terms_;
    int freeUses_ = 0;
    bool inUse_ = false, owed_ = false, paid_ = false, blocked_ = false;
    SequenceHandle teaching_;
};

class RandomHintController final : public SingletonBehaviour<RandomHintController, HintController> {
public:
    // It is never locked and has no tutorial, so it has no warning and no pointer.
    RandomHintController() {
        WarningPanel.NotNeeded();
        pointer.NotNeeded();
        WarningPanelText.NotNeeded();
    }
    void OnClickRandomHintButton() { OnClick(); }
    void SetRandomHintButtonCost() { RedrawFace(); }
    Sequence setCurrentCreditForRandomHint() { return Charge(); }

private:
    Terms CurrentTerms() const override;
    void Use() override;
};

class MultiHintController final : public SingletonBehaviour<MultiHintController, HintController> {
public:
    const int OpenCellCount = 7;

    void OnClickMultiHintButton() { OnClick(); }
    void SetMultiHintButtonCost() { RedrawFace(); }
    Sequence setCurrentCreditForMultiHint() { return Charge(); }

private:
    Terms CurrentTerms() const override;
    void Use() override;
    void BlockForTutorial(bool blocked) override;
};

class PickUpHintController final : public SingletonBehaviour<PickUpHintController, HintController> {
public:
    Wired<Ref<Node>> PickUpBoosterpanel{"PickUpBoosterpanel"};
    Wired<Ref<Node>> ClosePickUpHintButton{"ClosePickUpHintButton"};
    Ref<GridCellController> selectedCellforPickUp;

    void OnClickPickUpHintButton() { OnClick(); }
    void SetPickUpHintButtonCost() { RedrawFace(); }
    Sequence setCurrentCreditForPickUpHint() { return Charge(); }
    void SelectPickedUpBoosterCell();
    void ClosePickUpBooster();
    void HideButton() override;

private:
    Terms CurrentTerms() const override;
    void Use() override { OpenPickUpBooster(); }
    void BlockForTutorial(bool blocked) override;
    void OpenPickUpBooster();

    std::vector<Ref<GridCellController>> availableCells;
    SavedScreen selecting_;
};

std::array<HintController*, 3> AllHints();

}  // namespace dizava
