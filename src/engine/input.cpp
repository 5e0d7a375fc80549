/*
 * Turns queued events into calls on the PointerHandler components of nodes. Dispatch applies the
 * queue once per frame; a pointer event first updates the position and the hovered node, and then
 * presses, releases or turns the wheel there. A press remembers its node until LiftPointer ends
 * it, and a drag may pass to an enclosing node. Keys and text go to `focus`.
 */
#include "engine/input.hpp"

#include "base/log.hpp"
#include "engine/engine.hpp"

namespace dizava {
namespace {

constexpr float dragThreshold = 20;

// Gives references rather than plain pointers, since a handler that is called may destroy the ones
// after it.
std::vector<Ref<PointerHandler>> Handlers(const Node& node) {
    std::vector<Ref<PointerHandler>> handlers;
    for (const auto& component : node.Components()) {
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get())) handlers.emplace_back(handler);
    }
    return handlers;
}

/// The nearest responding handler, from `start` outwards, for which `accepts` holds.
template <class Accepts>
PointerHandler* Nearest(const Node* start, Accepts accepts) {
    for (const Node* node = start; node; node = node->Parent()) {
        for (const auto& handler : Handlers(*node)) {
            if (handler && handler->Responds() && accepts(*handler)) return handler.Get();
        }
    }
    return nullptr;
}

// Scaled by the size, the ellipse is a circle of radius 0.5. In a 200 x 100 area the corner is at
// (0.5, 0.5), 0.71 away, and misses. The area must not be empty.
bool InEllipse(const Rect& area, Vec2 point) {
    const Vec2 offset = point - area.Center();
    return Vec2{offset.x / area.Size().x, offset.y / area.Size().y}.Length() <= 0.5f;
}

Node* Hit(Node& node, Vec2 pointInParent) {
    if (!node.IsActive() || !node.receivesInput || node.alpha <= 0) return nullptr;
    const Transform toParent = node.ToParent();
    // A flat transform cannot be inverted.
    if (toParent.IsFlat()) return nullptr;
    const Vec2 point = toParent.Invert(pointInParent);
    const Rect area = node.Area();
    const bool inside = !area.IsEmpty() && area.Contains(point);

    // Children may be hit outside their parent's area unless it clips them. The last child is
    // drawn on top, so it is asked first.
    if (inside || !node.clipsChildren) {
        for (int i = node.ChildCount() - 1; i >= 0; --i) {
            if (Node* hit = Hit(node.Child(i), point)) return hit;
        }
    }
    if (!inside) return nullptr;
    const auto* handler = node.Get<PointerHandler>();
    const bool touchable = handler && (!handler->roundHitArea || InEllipse(area, point));
    // A node that neither handles nor blocks gives null, and the search goes on to what lies
    // behind it.
    return touchable || node.blocksInput ? &node : nullptr;
}

}  // namespace

Input& Input::Current() {
    return Engine::Current().GetInput();
}

Node* Input::HitTest(Vec2 position) const {
    return Hit(root_, position);
}

bool Input::Dispatch() {
    backReleased_ = false;
    if (focus && !focus->Responds()) focus = nullptr;
    // Taken out first, so events queued by a handler wait for the next frame.
    const std::vector<InputEvent> events = std::exchange(queue_, {});
    for (const InputEvent& event : events) Guarded([&] { Apply(event); });
    return !events.empty();
}

void Input::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::Key && event.key == Key::Back) {
        backReleased_ = true;
    } else if (event.kind == Kind::Key) {
        if (focus) focus->OnKey(event.key);
    } else if (event.kind == Kind::Text) {
        if (focus) focus->OnTextInput(event.text);
    } else {
        // Positions arrive as shares of the screen: (0.5, 0.25) on a canvas of 1080 x 1920 becomes
        // (540, 480).
        MovePointer(event.position * root_.Size());
        if (event.kind == Kind::PointerDown) Press();
        if (event.kind == Kind::PointerUp) Release();
        if (event.kind == Kind::Wheel) TurnWheel(event.wheel);
    }
}

void Input::MovePointer(Vec2 position) {
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    if (const Ref<Node> under = HitTest(position); under != hovered_) {
        // `hovered_` already holds the new node when the exit message goes out.
        Send(std::exchange(hovered_, under), &PointerHandler::OnPointerExit);
        Send(under, &PointerHandler::OnPointerEnter);
    }
    Drag();
}

void Input::Press() {
    // A press that never got its release is ended before the next begins.
    LiftPointer();
    pointer_.pressPosition = pointer_.position;
    pressed_ = hovered_;
    // Pressing anywhere but on the focused node takes the focus away, before the new node hears of
    // the press.
    if (focus && pressed_.Get() != &focus->node) focus = nullptr;
    Send(pressed_, &PointerHandler::OnPointerDown);
}

void Input::Release() {
    // Decided before LiftPointer clears both fields. A click needs a release over the pressed node
    // without a drag, and comes after OnPointerUp.
    const Ref<Node> clicked = !dragged_ && pressed_ == hovered_ ? pressed_ : nullptr;
    LiftPointer();
    Send(clicked, &PointerHandler::OnPointerClick);
}

void Input::LiftPointer() {
    // The fields are emptied before the handlers are called, so a nested call does not end the
    // same press or drag twice.
    if (const auto dragged = std::exchange(dragged_, nullptr)) Guarded([&] { dragged->OnEndDrag(pointer_); });
    const Ref<Node> pressed = std::exchange(pressed_, nullptr);
    if (!pressed) return;
    // Even a handler that was disabled meanwhile learns that its press is over.
    for (const auto& handler : Handlers(*pressed)) {
        if (handler) Guarded([&] { handler->OnPointerUp(pointer_); });
    }
}

void Input::Drag() {
    // Measured from the press, not from the last move: an offset of (12, 16) is exactly 20 and
    // does not start a drag yet.
    if (!dragged_ && pressed_ && (pointer_.position - pointer_.pressPosition).Length() > dragThreshold) {
        const Ref<PointerHandler> taker = Nearest(
            pressed_.Get(), [this](const PointerHandler& handler) { return handler.WantsDrag(pointer_); });
        // When an outer node takes the drag, the pressed one gets its OnPointerUp now and no click
        // later. This has to come before `dragged_` is set, or LiftPointer would end the new drag
        // at once.
        if (taker && &taker->node != pressed_.Get()) LiftPointer();
        dragged_ = taker;
    }
    if (dragged_ && dragged_->Responds()) dragged_->OnDrag(pointer_);
}

void Input::TurnWheel(float notches) {
    // The search itself does the work: OnWheel is called from the hovered node outwards until one
    // handler returns true.
    Nearest(hovered_.Get(), [notches](PointerHandler& handler) { return handler.OnWheel(notches); });
}

void Input::Send(const Ref<Node>& target, void (PointerHandler::*message)(const Pointer&)) {
    if (!target) return;
    for (const auto& handler : Handlers(*target)) {
        // Tested just before the call, because an earlier handler of the same node may have
        // disabled or destroyed this one.
        if (handler && handler->Responds()) Guarded([&] { ((*handler).*message)(pointer_); });
    }
}

}  // namespace dizava
