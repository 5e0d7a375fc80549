#pragma once

#include "engine/node.hpp"

namespace dizava {

/// These three last for the whole run, above every scene.
void AddTestAdverts();
void AddTestConsentForm();
void AddCustomPrivacyScreen();

/// The settings' way to the privacy choices. It hides itself for a player who has none.
void AddPrivacyButton(Node& parent, const Placement& place);

}  // namespace dizava
