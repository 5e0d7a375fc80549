/*
 * Moves the content node inside a fixed view by dragging, wheel steps and springing back. Slack
 * measures the room left for movement, Overshoot turns it into a correction, and the other methods
 * shift the content's anchoredPosition accordingly. OnDrag moves the content at once and adds up
 * its steps; Update turns that sum into a velocity, which carries the content on after release.
 */
#include "engine/scroll_view.hpp"

#include "engine/engine.hpp"

namespace dizava {
namespace {

constexpr float speedLeftAfterASecond = 0.06f;
constexpr float springRate = 14;
constexpr float pullBeyondTheEnd = 0.35f;
constexpr float restingSpeed = 8;
constexpr float wheelStep = 150;

}  // namespace

// Within the limits, min is at most 0 and max at least 0. With a view from 0 to 100 and content
// from -150 to 100 in y, they are 0 and 150: the content can go up by 150 but not down.
Rect ScrollView::Slack() const {
    const Rect view = node.Area();
    Rect inside = content->ToParent().Bounds(content->Area());
    // Content smaller than the view keeps to the top left corner.
    inside.max.x = std::max(inside.max.x, inside.min.x + view.Size().x);
    inside.min.y = std::min(inside.min.y, inside.max.y - view.Size().y);
    return {view.max - inside.max, view.min - inside.min};
}

// Clamps a move of zero into the slack: a slack from 20 to 170 gives 20, one from -30 to 120 gives
// 0.
Vec2 ScrollView::Overshoot() const {
    const Rect slack = Slack();
    return Vec2{std::max(slack.min.x, std::min(0.f, slack.max.x)),
                std::max(slack.min.y, std::min(0.f, slack.max.y))} *
           Axes();
}

float ScrollView::VerticalPosition() const {
    const Rect slack = Slack();
    return slack.Size().y > 0.5f ? slack.max.y / slack.Size().y : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    Halt();
    content->UpdateLayout();
    // Position 1 picks the slack's min, which brings the top edges together.
    content->anchoredPosition.y += Slack().At({0, 1 - position}).y;
}

void ScrollView::SetHorizontalPosition(float position) {
    Halt();
    content->UpdateLayout();
    content->anchoredPosition.x += Slack().At({1 - position, 0}).x;
}

void ScrollView::Halt() {
    velocity_ = draggedThisFrame_ = {};
    dragging_ = false;
}

bool ScrollView::WantsDrag(const Pointer& pointer) const {
    const Vec2 moved = pointer.position - pointer.pressPosition;
    return std::abs(moved.x) > std::abs(moved.y) ? horizontal : vertical;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    dragging_ = true;
    const Vec2 step = pointer.delta * Axes() * (Overshoot().Length() > 0 ? pullBeyondTheEnd : 1);
    content->anchoredPosition += step;
    draggedThisFrame_ += step;
}

bool ScrollView::OnWheel(float notches) {
    if (!horizontal && !vertical) return false;
    velocity_ = {};
    content->anchoredPosition += (vertical ? Vec2{0, -wheelStep} : Vec2{wheelStep, 0}) * notches;
    content->anchoredPosition += Overshoot();
    return true;
}

bool ScrollView::UpdatesByItself() const {
    return dragging_ || velocity_ != Vec2{} || Overshoot().Length() > 0.01f;
}

void ScrollView::Update() {
    const float dt = DeltaTime();
    if (dt <= 0) return;
    const Vec2 dragged = std::exchange(draggedThisFrame_, {});
    if (dragging_) {
        // The blend evens out jerky steps. Holding still feeds in zeros, so a release after a
        // pause does not glide.
        velocity_ = Lerp(velocity_, dragged / dt, std::min(dt * 20, 1.f));
        return;
    }
    content->anchoredPosition += velocity_ * Axes() * dt;
    const Vec2 overshoot = Overshoot();
    const float spring = std::exp(-springRate * dt);
    // Raising to the power of dt makes the loss per second independent of the frame rate.
    velocity_ = velocity_ * (overshoot.Length() > 0 ? spring * spring : std::pow(speedLeftAfterASecond, dt));
    if (velocity_.Length() < restingSpeed) velocity_ = {};
    // The exponential approach would not quite arrive, so the last unit is closed in one step.
    if (overshoot.Length() > 0.01f)
        content->anchoredPosition += overshoot * (overshoot.Length() < 1 ? 1 : 1 - spring);
}

}  // namespace dizava
