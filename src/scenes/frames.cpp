/*
 * Builds the shared frames: dialogs, full pages, scenery and the cream border. Dialog and Page
 * both start from Backdrop, which makes an inactive layer that blocks input, and then add a card
 * and a body for the caller to fill. Much of the look depends on the order in which children are
 * added, since later ones cover earlier ones.
 */
#include "scenes/frames.hpp"

namespace dizava {
namespace {

constexpr float bandHeight = 140;
constexpr float cardMargin = 44;

/// Round above, square below.
Text& TitleBand(Node& card, const DialogStyle& style) {
    Node& band = card.AddChild("Title", FromTop(0, bandHeight));
    // Reaches 8 below the band; the other 12 of its height are hidden behind the boxes added next,
    // so a darker edge shows underneath.
    AddBox(band, "Lip", FromBottom(-8, 20), style.color.Shaded(0.76f));
    AddBox(band, "Top", Fill(), style.color, theme::cardRadius);
    // Squares off the rounded lower corners of the box above.
    AddBox(band, "Bottom", FromBottom(0, bandHeight / 2), style.color);
    return AddText(band, "Text", Fill({130, 130, 0, 0}), style.title, LightText(theme::titleSize));
}

}  // namespace

Node& Backdrop(Node& parent, std::string name, float alpha) {
    Node& backdrop = AddBox(parent, std::move(name), Fill(), theme::night.WithAlpha(alpha)).node;
    backdrop.blocksInput = true;
    backdrop.SetActive(false);
    return backdrop;
}

void PageScenery(Node& panel) {
    AddBackground(panel, "Scenery", "Backgrounds/welcome").color = Color::Hex(0x55508C);
}

void FrameOnCream(Node& node) {
    constexpr float width = 20;
    node.clipsChildren = true;
    // The ring starts 19 outside the node and is 20 wide, so it reaches 1 inside, and clipping
    // cuts off the rest. Its radius of 56 less the width leaves an inner curve of 36, and the
    // cream fills the corners outside that curve.
    AddBox(node, "Frame", Fill(Margins::All(1 - width)), theme::cream, 36 + width).stroke = width;
}

void Skyline(Node& parent, float strength) {
    Image& skyline = AddImage(parent, "Skyline", FromBottom(0, 480), "Sprites/splash_skyline",
                              colors::white.WithAlpha(strength));
    skyline.fit = Image::Fit::Cover;
    skyline.node.SetSiblingIndex(0);
}

Node& Postcard(Node& parent, std::string name, const Placement& place, float strength) {
    Box& sky = AddBox(parent, std::move(name), place, Color::Hex(0xFFF1DA));
    sky.gradient = Color::Hex(0xFFDCD8);
    Skyline(sky.node, strength);
    // Has to follow the skyline, or the picture would need to be kept out of the frame's corners
    // by other means.
    FrameOnCream(sky.node);
    return sky.node;
}

DialogParts Dialog(Node& parent, std::string name, const DialogStyle& style) {
    Node& panel = Backdrop(parent, std::move(name));
    Box& card =
        AddBox(panel, style.cardName, Centered({style.width, style.height}), theme::cream, theme::cardRadius);
    card.edge = 14;
    card.edgeShade = 0.82f;

    const bool titled = !style.title.empty();
    // With a title the body starts 140 + 44 = 184 below the card's top, without one 44. At the
    // default height of 900 that leaves 672 or 812 for the body.
    const float top = titled ? bandHeight + cardMargin : cardMargin;
    DialogParts parts{panel, card.node,
                      card.node.AddChild("Body", Fill({cardMargin, cardMargin, top, cardMargin}))};
    // Without a title or a close button the matching reference stays empty, so only callers that
    // asked for the part may use it.
    if (titled) parts.title = TitleBand(card.node, style);
    if (!style.closeButton.empty()) {
        const Color color = titled ? style.color.Shaded(0.8f) : theme::red;
        parts.close = RoundButton(card.node, style.closeButton, anchor::topRight, {-74, -bandHeight / 2},
                                  "Icons/x", color, 96);
    }
    return parts;
}

PageParts Page(Node& parent, std::string name, Markup title, std::string backButton) {
    // An alpha of 0 is enough because the scenery covers the screen; the layer is still needed to
    // block input.
    Node& panel = Backdrop(parent, std::move(name), 0);
    PageScenery(panel);
    Node& card =
        AddBox(panel, "Card", Fill({36, 36, theme::barHeight + 6, 48}), theme::cream, theme::cardRadius).node;
    // Braces evaluate from left to right, so the body, the title and the back button are created
    // in that order.
    return {panel, card, card.AddChild("Body", Fill(Margins::All(36))),
            AddText(panel, "Title", FromTop(theme::barMiddle - 45, 90, 180), std::move(title),
                    LightText(theme::titleSize)),
            IconButton(panel, std::move(backButton), anchor::topLeft, {100, -theme::barMiddle},
                       "Icons/caret-left")};
}

}  // namespace dizava
