#pragma once

#include "engine/node.hpp"

namespace dizava {

class Text;

/// The button of an online feature, whose node slides in from the side of the screen, with a warning beside
/// it. Derive from SingletonBehaviour<T, SideButton>, and build it with AddSideButton.
class SideButton : public Component {
public:
    Wired<Ref<Node>> Button{"Button"};
    /// Its parent is the bubble that fades and moves.
    Wired<Ref<Text>> WarningText{"WarningText"};
    Vec2 HidePosition, ShowPosition;

    /// Out of sight at once.
    void InitButton();
    /// Runs ShowSequence, in place of one that is still waiting.
    virtual void ShowButton();
    /// Also stops a ShowSequence that is still waiting.
    virtual void HideButton();
    virtual void HandleClick() = 0;
    /// The text is markup; an empty one stands for LockedWarning.
    void WarnUser(const std::string& warntext);
    void InitWarningText();

    /// An override must call this one.
    void Start() override;

protected:
    /// Slides in at once, unless it is overridden to wait for something before it calls SlideIn.
    virtual Sequence ShowSequence();
    virtual std::string LockedWarning() const { return ""; }
    void SlideIn();
    /// Tells the player to check the connection, and gives true, unless the backend can be used.
    bool WarnIfOffline();

private:
    Sequence WarnUser_CR();

    SequenceHandle showing_, warning_;
};

}  // namespace dizava
