#pragma once

#include "base/event.hpp"
#include "engine/input.hpp"

namespace dizava {

/// A disabled button (SetEnabled) ignores taps and looks the same; one that is not interactable is greyed
/// too, unless it draws a look of its own for that.
class Button : public PointerHandler {
public:
    Event<> onClick;
    /// A child that dips while the button is held. Without one the whole button darkens.
    Ref<Node> face;
    float dip = 8;
    bool greysOut = true;

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

    bool Responds() const override { return interactable_ && PointerHandler::Responds(); }
    void OnPointerDown(const Pointer&) override { SetHeld(true); }
    void OnPointerUp(const Pointer&) override { SetHeld(false); }
    void OnPointerClick(const Pointer&) override { onClick(); }
    void OnDestroy() override { SetHeld(false); }
    void CopyTo(Node& target) const override;

private:
    void SetHeld(bool held);
    void Retint();

    bool interactable_ = true;
    bool held_ = false;
};

/// A button that switches between two looks.
class Toggle final : public Button {
public:
    /// Raised for taps, not for SetOn.
    Event<bool> onValueChanged;
    Ref<Node> onLook, offLook;

    bool IsOn() const { return on_; }
    void SetOn(bool on);

    void OnPointerClick(const Pointer& pointer) override;

private:
    bool on_ = false;
};

/// A horizontal slider, or with SetEnabled(false) a progress bar. Its node is the track.
class Slider final : public PointerHandler {
public:
    /// Raised for the player's changes, not for SetValue.
    Event<float> onValueChanged;
    float minValue = 0, maxValue = 1;
    /// Stretched from the left end to the value.
    Ref<Node> fill;
    /// Kept at the value; optional.
    Ref<Node> handle;

    float Value() const { return value_; }
    void SetValue(float value);

    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    bool WantsDrag(const Pointer&) const override { return true; }
    void OnDrag(const Pointer& pointer) override;

private:
    float value_ = 0;
};

}  // namespace dizava
