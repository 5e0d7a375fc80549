#pragma once

#include "engine/node.hpp"
#include "platform/display.hpp"

namespace dizava {

struct Pointer {
    /// World positions.
    Vec2 position, pressPosition;
    /// The movement since the last event.
    Vec2 delta;
};

/// A component that makes its node's rectangle touchable. Only the topmost touchable node under the pointer
/// gets a touch, even when its handler is disabled; a drag or a turn of the wheel goes to the nearest
/// handler, from there outwards, that wants it.
class PointerHandler : public Component {
public:
    /// Only the ellipse inside the rectangle counts.
    bool roundHitArea = false;

    /// Whether touching it now would do something.
    virtual bool Responds() const { return IsActiveAndEnabled(); }

    virtual void OnPointerDown(const Pointer&) {}
    /// Sent to where the press began; also when something outside takes the press over as a drag.
    virtual void OnPointerUp(const Pointer&) {}
    virtual void OnPointerClick(const Pointer&) {}
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}

    virtual bool WantsDrag(const Pointer&) const { return false; }
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
    /// Gives whether the turn was used.
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// These two reach the handler that has the focus.
    virtual void OnKey(Key) {}
    virtual void OnTextInput(const std::string&) {}
};

/// Turns the platform's events into calls on handlers.
class Input {
public:
    explicit Input(Node& root) : root_(root) {}
    static Input& Current();

    void Queue(const InputEvent& event) { queue_.push_back(event); }
    /// Gives whether there was anything.
    bool Dispatch();
    /// Ends a press without a click.
    void LiftPointer();

    /// The node that a touch at a world position would reach, or null.
    Node* HitTest(Vec2 position) const;
    Vec2 PointerPosition() const { return pointer_.position; }
    /// Whether the Back key was released in this frame.
    bool BackReleased() const { return backReleased_; }

    /// Gets typed text and editing keys. A press elsewhere takes it away.
    Ref<PointerHandler> focus;

private:
    void Apply(const InputEvent& event);
    void MovePointer(Vec2 position);
    void Press();
    void Release();
    void Drag();
    void TurnWheel(float notches);
    void Send(const Ref<Node>& target, void (PointerHandler::*message)(const Pointer&));

    Node& root_;
    std::vector<InputEvent> queue_;
    Pointer pointer_;
    Ref<Node> hovered_, pressed_;
    Ref<PointerHandler> dragged_;
    bool backReleased_ = false;
};

}  // namespace dizava
