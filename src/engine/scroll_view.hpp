#pragma once

#include "engine/input.hpp"

namespace dizava {

/// Shows `content`, a child of its node, through the node's rectangle; moved by dragging and the wheel.
class ScrollView final : public PointerHandler {
public:
    Ref<Node> content;
    /// The directions in which the player can move it.
    bool horizontal = false, vertical = true;

    /// 1 is the top, 0 the bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    /// 0 is the left end.
    void SetHorizontalPosition(float position);

    void Awake() override { node.clipsChildren = true; }
    void Update() override;
    /// While it glides, springs back or is held.
    bool UpdatesByItself() const override;
    void OnDisable() override { Halt(); }
    void OnPointerDown(const Pointer&) override { velocity_ = {}; }
    bool WantsDrag(const Pointer& pointer) const override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { dragging_ = false; }
    bool OnWheel(float notches) override;

private:
    /// How far the content may move from where it is, in each direction.
    Rect Slack() const;
    /// The move that would bring the content back within its limits.
    Vec2 Overshoot() const;
    Vec2 Axes() const { return {horizontal ? 1.f : 0.f, vertical ? 1.f : 0.f}; }
    void Halt();

    Vec2 velocity_, draggedThisFrame_;
    bool dragging_ = false;
};

}  // namespace dizava
