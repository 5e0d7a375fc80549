#pragma once

#include "scenes/main_scene.hpp"
#include "scenes/widgets.hpp"

/// Parts that the gameplay screen, the finish panel and the welcome screen share.
namespace dizava {

/// A glass button in the bar at the top; slot 0 is the leftmost.
Button& BarButton(Node& parent, std::string name, int slot, Sprite icon);

/// The pointing hand, with its pivot at the fingertip, at scale 0.
Node& PointingHand(Node& parent);
/// Darkens the foot of the scenery, where the controls stand.
void ShadeFromBelow(Node& scenery, float height, float alpha);

/// A square of the grid that holds a letter.
Box& LetterTile(Node& parent, std::string name, const Placement& place, Color color, Markup letter);

/// The place of a cross-promotion card, beyond the right edge; `y` is the height of its middle.
Node& PromotionSlot(Node& parent, std::string name, float y);

/// A dark capsule with a star before the score; gives the text, whose node is the capsule.
Text& ScorePill(Node& parent, std::string name, const Placement& place);

/// A banner for a notice, parked above the screen; gives the text, whose parent is the banner.
Text& NoticeBanner(Node& parent, std::string name);

/// An inactive parent for templates.
Node& Templates(Node& parent);

}  // namespace dizava
