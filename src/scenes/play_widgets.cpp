/*
 * Builds small parts that several screens use, each added under the given parent. What comes back
 * is the piece a caller goes on to fill, move or connect, which may be a child or the text rather
 * than the outermost node. Some parts start out of sight, by scale 0, an inactive parent or a
 * place beyond the edge, and wait for other code to show them.
 */
#include "scenes/play_widgets.hpp"

#include "gameplay/game_manager.hpp"

namespace dizava {
namespace {

/// Keeps a tile's corners, edge and letter in proportion to whatever size the grid gives it.
class TileProportions final : public Component {
public:
    TileProportions(Box& box, Text& letter) : box_(box), letter_(letter) {}

    // Everything follows from the height, as a tile is taken to be square: a side of 100 gives a
    // radius of 17, an edge of 6 and a letter of 66.
    void BeginLayout() override {
        const float side = node.Size().y;
        box_.radius = side * 0.17f;
        box_.edge = side * 0.06f;
        letter_.format.size = side * 0.66f;
    }

private:
    // References are enough here, as the box is on the same node as this component and the letter
    // on a child of it.
    Box& box_;
    Text& letter_;
};

}  // namespace

Button& BarButton(Node& parent, std::string name, int slot, Sprite icon) {
    // Slots are 132 apart, so slot 2 stands at 100 + 264 = 364 from the left.
    return IconButton(parent, std::move(name), anchor::topLeft, {100 + 132.f * slot, -theme::barMiddle},
                      std::move(icon));
}

Node& PointingHand(Node& parent) {
    Node& hand =
        AddImage(parent, "pointer", At(anchor::center, {}, {190, 190}, {0.39f, 0.97f}), "Sprites/hand").node;
    hand.SetScale(0);
    return hand;
}

void ShadeFromBelow(Node& scenery, float height, float alpha) {
    Box& shade = AddBox(scenery, "FootShade", FromBottom(0, height), theme::night.WithAlpha(alpha));
    shade.gradient = colors::white.WithAlpha(0);
    shade.node.rotation.z = 180;  // a gradient can only fade downwards
}

Box& LetterTile(Node& parent, std::string name, const Placement& place, Color color, Markup letter) {
    Box& tile = AddBox(parent, std::move(name), place, color);
    Text& text = AddText(tile.node, "Letter", Fill(), std::move(letter), {.color = colors::white});
    text.format.overflow = Overflow::Visible;
    tile.node.Add<TileProportions>(tile, text);
    return tile;
}

Node& PromotionSlot(Node& parent, std::string name, float y) {
    return parent.AddChild(std::move(name),
                           At(anchor::bottomRight, {promotionHiddenX, y}, {272, 202}, anchor::right));
}

Text& ScorePill(Node& parent, std::string name, const Placement& place) {
    Node& pill = AddBox(parent, std::move(name), place, theme::glass, Box::round).node;
    // The parts are measured once, here, so `place` must give the height and a later resize won't
    // carry over. A height of 100 gives a star of 68 centred 58 from the left and text of 56,
    // moved right of the middle to clear the star.
    const float height = pill.Size().y;
    AddImage(pill, "Star", At(anchor::left, {height * 0.58f, 2}, Vec2{height, height} * 0.68f),
             "Sprites/star");
    Text& score = pill.Add<Text>();
    score.format = {.size = height * 0.56f, .align = {0.62f, 0.5f}};
    return score;
}

Text& NoticeBanner(Node& parent, std::string name) {
    // With the pivot at the top, the upper edge is 350 above the screen and the lower one 350 -
    // 170 = 180 above it, so nothing shows until the banner is moved down.
    Box& banner =
        AddBox(parent, std::move(name), At(anchor::top, {0, 350}, {1000, 170}, anchor::top), theme::red, 44);
    banner.edge = 8;
    TextStyle style = LightText(theme::bodySize);
    style.wrap = true;
    return AddText(banner.node, "Text", Fill({40, 40, 12, 12}), "", style);
}

Node& Templates(Node& parent) {
    Node& templates = parent.AddChild("Templates");
    templates.SetActive(false);
    return templates;
}

}  // namespace dizava
