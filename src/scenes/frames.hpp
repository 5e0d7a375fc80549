#pragma once

#include "scenes/widgets.hpp"

/// The frames that whole panels are built in. Each starts inactive and lets no touch through.
namespace dizava {

/// A dimmed layer over the whole parent.
Node& Backdrop(Node& parent, std::string name, float alpha = 0.5f);

/// Darkened scenery that hides the screen beneath.
void PageScenery(Node& panel);
/// Clips a node on cream to round corners; call it after adding its children.
void FrameOnCream(Node& node);
/// These fill what would leave a card bare: a skyline along its foot, behind its other children, and the
/// same under a pale sky.
void Skyline(Node& parent, float strength = 0.12f);
Node& Postcard(Node& parent, std::string name, const Placement& place, float strength);

struct DialogStyle {
    /// Without one the card has no title band.
    Markup title;
    float height = 900;
    float width = 920;
    Color color = theme::red;
    /// The name of the close button; without one there is none.
    std::string closeButton = "CloseButton";
    std::string cardName = "BG";
};

struct DialogParts {
    /// The backdrop, whose first child is the card.
    Node& panel;
    Node& card;
    /// The card within its margins, below the title.
    Node& body;
    Ref<Text> title;
    Ref<Button> close;
};

/// A cream card over a backdrop, to be shown with OpenDialog.
DialogParts Dialog(Node& parent, std::string name, const DialogStyle& style);

struct PageParts {
    Node& panel;
    /// A cream card that fills the screen below the bar, and the same within its margins.
    Node& card;
    Node& body;
    Text& title;
    Button& back;
};

/// A whole screen with a title and a back button over darkened scenery.
PageParts Page(Node& parent, std::string name, Markup title, std::string backButton = "BackButton");

}  // namespace dizava
