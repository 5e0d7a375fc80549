#pragma once

#include "base/event.hpp"
#include "engine/input.hpp"

namespace dizava {

/// An endless row of its node's children that comes to rest with one of them in the middle. It is moved by
/// dragging, by the wheel, and by a tap on an item.
class SnapList final : public PointerHandler {
public:
    /// Raised for the player's changes, not for GoTo.
    Event<int> onCurrentChanged;
    /// From the middle of one item to the next.
    float pitch = 130;

    /// Adds a copy of `item` at the back, and gives the copy.
    Node& AddItem(const Node& item);
    /// Takes the shorter way round.
    void GoTo(int index);
    int CurrentIndex() const { return Wrapped(target_); }

    void Awake() override { node.clipsChildren = true; }
    void Update() override;
    /// Until it comes to rest.
    bool UpdatesByItself() const override { return !dragging_ && position_ != static_cast<float>(target_); }
    void BeginLayout() override;
    void OnDisable() override { dragging_ = false; }
    void OnPointerClick(const Pointer& pointer) override;
    bool WantsDrag(const Pointer&) const override { return true; }
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { dragging_ = false; }
    bool OnWheel(float notches) override;

private:
    int Wrapped(int place) const;
    void Choose(int place);

    /// Both count items, and go on counting from one turn to the next.
    float position_ = 0;
    int target_ = 0;
    bool dragging_ = false;
};

}  // namespace dizava
