/*
 * Opens and closes dialogs by fading the panel's backdrop and scaling its first child, the card.
 * Both directions first cancel the motion under way, so a dialog reopened while closing is not
 * hidden by the old completion callback. The card's receivesInput also serves as the state that
 * IsDialogOpen reads.
 */
#include "meta/dialog_motion.hpp"

#include "engine/image.hpp"

namespace dizava {
namespace {

constexpr float backdropAlpha = 0.5f;

/// Stops the dialog's present motion and gives its card.
Node& Interrupt(Node& panel) {
    Node& card = panel.Child(0);
    CancelTweens(panel);
    CancelTweens(card);
    return card;
}

}  // namespace

Tween OpenDialog(Node& panel, const DialogMotion& motion) {
    Node& card = Interrupt(panel);
    Box& backdrop = *panel.Get<Box>();
    backdrop.color.a = 0;
    card.SetScale(0);
    card.receivesInput = true;
    panel.BringToFront();
    panel.SetActive(true);
    FadeTo(backdrop, backdropAlpha, motion.backdropSeconds.value_or(motion.seconds));
    return ScaleTo(card, 1, motion.seconds).With(motion.opening);
}

Tween CloseDialog(Node& panel, float seconds) {
    Node& card = Interrupt(panel);
    card.receivesInput = false;
    FadeTo(*panel.Get<Box>(), 0, seconds);
    return ScaleTo(card, 0, seconds).With(Ease::InBack).OnComplete([&panel] { panel.SetActive(false); });
}

// A closing panel is still active until its tween completes, so activity alone would report it as
// open.
bool IsDialogOpen(const Node& panel) {
    return panel.IsActive() && panel.Child(0).receivesInput;
}

}  // namespace dizava
