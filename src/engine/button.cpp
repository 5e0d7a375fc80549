/*
 * Keeps the look of buttons, toggles and sliders in step with their state. Pointer events and
 * setters change the state, and the tint, face, looks or fill are then derived from it.
 */
#include "engine/button.hpp"

namespace dizava {

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    Retint();
}

void Button::SetHeld(bool held) {
    // A repeated call must not move the face again, since the dip is added to its position and
    // taken off later.
    if (std::exchange(held_, held) == held) return;
    if (face) face->anchoredPosition.y += held ? -dip : dip;
    Retint();
}

void Button::Retint() {
    if (!interactable_ && greysOut)
        node.tint = Color::Grey(0.66f).WithAlpha(0.62f);
    else
        node.tint = held_ ? Color::Grey(face ? 0.95f : 0.82f) : colors::white;
}

void Button::CopyTo(Node& target) const {
    Button& copy = target.Add<Button>(*this);
    // The copied reference still points at the original's face, so it is replaced before SetHeld
    // moves anything.
    copy.face = face ? target.Find(face->name) : nullptr;
    copy.SetHeld(false);
}

void Toggle::SetOn(bool on) {
    on_ = on;
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

void Toggle::OnPointerClick(const Pointer& pointer) {
    SetOn(!on_);
    // Listeners see the new state, and hear of it before those of onClick.
    onValueChanged(on_);
    Button::OnPointerClick(pointer);
}

void Slider::SetValue(float value) {
    value_ = std::max(minValue, std::min(value, maxValue));
    // In a range of 2 to 10 a value of 4 gives 0.25. An empty range gives 0 instead of a division
    // by zero.
    const float share = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
    if (fill) fill->anchorMax.x = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::OnDrag(const Pointer& pointer) {
    const Rect area = node.Area();
    const float before = value_;
    SetValue(
        Lerp(minValue, maxValue, (node.ToWorld().Invert(pointer.position).x - area.min.x) / area.Size().x));
    // Dragging on past an end leaves the clamped value unchanged, so nothing is raised.
    if (value_ != before) onValueChanged(value_);
}

}  // namespace dizava
