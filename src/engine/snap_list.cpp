/*
 * Keeps a row of children turning around its middle. Input sets target_, the place to rest at, and
 * dragging also moves position_; Update eases position_ towards target_, and BeginLayout places
 * the children from it. Both values run on past the ends, and Wrapped turns a place into a child
 * index.
 */
#include "engine/snap_list.hpp"

#include "engine/engine.hpp"

namespace dizava {
namespace {

constexpr float snapRate = 14;
constexpr float sideScale = 0.74f;

int Nearest(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

Node& SnapList::AddItem(const Node& item) {
    Node& copy = item.Copy(node);
    copy.SetActive(true);
    return copy;
}

int SnapList::Wrapped(int place) const {
    const int count = std::max(node.ChildCount(), 1);
    // The remainder of a negative number is negative: with 5 children, -1 gives -1, then 4. An
    // empty row gives 0.
    return (place % count + count) % count;
}

void SnapList::GoTo(int index) {
    const int ahead = Wrapped(index - target_);
    // With 5 children, going from 1 to 4 is 3 ahead, so it becomes 2 back, to place -1.
    target_ += 2 * ahead > node.ChildCount() ? ahead - node.ChildCount() : ahead;
}

void SnapList::Choose(int place) {
    if (std::exchange(target_, place) != place) onCurrentChanged(CurrentIndex());
}

void SnapList::OnPointerClick(const Pointer& pointer) {
    const float x = node.ToWorld().Invert(pointer.position).x - node.Area().Center().x;
    Choose(Nearest(position_ + x / pitch));
}

void SnapList::OnDrag(const Pointer& pointer) {
    dragging_ = true;
    position_ -= pointer.delta.x / pitch;
    Choose(Nearest(position_));
}

bool SnapList::OnWheel(float notches) {
    if (notches != 0) Choose(target_ + (notches < 0 ? 1 : -1));
    return true;
}

void SnapList::Update() {
    if (dragging_) return;
    const float gap = position_ - target_;
    // Lands exactly on the target, because UpdatesByItself compares for equality.
    position_ = target_ + (std::abs(gap) < 0.002f ? 0 : gap * std::exp(-snapRate * DeltaTime()));
}

void SnapList::BeginLayout() {
    const float reach = node.Size().x / pitch / 2;
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& item = node.Child(i);
        // Gives the nearer side: of 5 children at position 0, child 4 stands at -1.
        const float steps = std::remainder(i - position_, static_cast<float>(node.ChildCount()));
        item.anchoredPosition = {steps * pitch, 0};
        item.SetScale(Lerp(1.f, sideScale, std::min(std::abs(steps), 1.f)));
        item.alpha = std::clamp(2 * (reach - std::abs(steps)), 0.f, 1.f);
    }
}

}  // namespace dizava
