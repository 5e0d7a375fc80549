#pragma once

#include "engine/tween.hpp"

/// How a dialog comes and goes. Its panel is a backdrop whose first child is the card. Sounds and the active
/// screen are the caller's business.
namespace dizava {

struct DialogMotion {
    float seconds = 0.4f;
    Ease opening = Ease::OutBack;
    /// When it differs from `seconds`.
    std::optional<float> backdropSeconds;
};

/// Shows the panel in front of its siblings; the backdrop fades from 0 to 0.5 and the card grows. Gives the
/// card's tween.
Tween OpenDialog(Node& panel, const DialogMotion& motion = {});

/// The reverse, with ease-in-back, after which the panel is inactive. The card takes no taps meanwhile.
/// The result is for awaiting; its completion is taken.
Tween CloseDialog(Node& panel, float seconds = 0.4f);

/// Shown and not on its way out: a second close would start the closing motion over.
bool IsDialogOpen(const Node& panel);

}  // namespace dizava
