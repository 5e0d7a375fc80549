/*
 * Builds the three hint buttons at the right of the play screen and connects them to their
 * controllers. BuildFace and BuildNotice fill the fields that the controllers share through
 * HintController, while BuildHints adds the click handlers, which differ by type. The pick-up hint
 * also gets a card that asks for a cell. Notices are made for the pick-up and multi hints, not for
 * the random one.
 */
#include "engine/layouts.hpp"
#include "gameplay/hint_controllers.hpp"
#include "scenes/gameplay_layout.hpp"
#include "scenes/play_widgets.hpp"

namespace dizava::gameplay_layout {
namespace {

struct FaceNames {
    const char *button, *cost, *freeUses;
};

// Fills the button, cost, free use and lock fields of any hint. The click handler is left to the
// caller, because the base type does not know which method to call.
void BuildFace(HintController& hint, Node& screen, const FaceNames& names, int row, Sprite icon) {
    hint.button = SideButton(screen, names.button, Side::Right, row, std::move(icon));
    Node& button = hint.button->node;
    hint.costText =
        Pill(button, names.cost, At(anchor::bottom, {0, 0}, {128, 46}), "", theme::cream, theme::ink);
    hint.freeUsesText = Pill(button, names.freeUses, At(anchor::topRight, {-2, -28}, {64, 48}), "");
    // Pill returns the text inside it, so the badge itself is the text's parent. Hiding RedCircle
    // therefore hides the count as well.
    hint.RedCircle = hint.freeUsesText->node.Parent();
    hint.RedCircle->name = "RedCircle";
    hint.Lock =
        AddBox(button, "Lock", At(anchor::bottomRight, {-16, 16}, {56, 56}), theme::cream, Box::round).node;
    AddImage(*hint.Lock, "Icon", Centered({36, 36}), "Icons/lock", theme::ink);
}

// The row must be the one given to BuildFace for the same hint, or the bubble points at another
// button. The bubble is placed by its right edge, so its 690 of width runs leftwards, away from
// the buttons.
void BuildNotice(HintController& hint, Node& screen, int row) {
    hint.WarningPanelText = Bubble(
        screen, "WarningPanel", At(anchor::bottom, {sideX - 100, RowY(row)}, {690, 220}, anchor::right), "");
    hint.WarningPanel = hint.WarningPanelText->node.Parent();
    AddImage(*hint.WarningPanel, "Tip", At(anchor::right, {10, 0}, {60, 60}), "Icons/caret-right",
             theme::gold);
    hint.WarningPanel->SetScale(0);
    // The hand hangs on the screen and not on the panel, so the panel's scale of zero does not
    // hide it.
    hint.pointer = PointingHand(screen);
}

void BuildCellChoice(PickUpHintController& hint, Node& screen) {
    // The card fits what it shows: without the way out, which a tutorial's use has not, it is shorter.
    Box& card = FloatingCard(screen, "PickUpBoosterpanel", At(anchor::bottom, {0, wheelY}, {660, 440}),
                             theme::cardRadius);
    VerticalLayout& column = card.node.Add<VerticalLayout>();
    // The children keep the sizes given in their own placements instead of being stretched to the
    // card.
    column.stretchChildren = false;
    column.padding = {.top = 25, .bottom = 34};
    column.spacing = 12;
    card.node.SetActive(false);
    hint.PickUpBoosterpanel = card.node;
    AddImage(card.node, "Icon", At(anchor::top, {}, {130, 130}), "Sprites/hint_pickup");
    AddText(card.node, "Text", FromTop(0, 120, 40), "Harfini görmek istediğin kutuya dokun!", {.wrap = true});
    Button& close = TextButton(card.node, "ClosePickUpHintButton", At(anchor::top, {}, {340, 108}), "VAZGEÇ",
                               {.color = theme::red});
    close.onClick.Add(hint, &PickUpHintController::ClosePickUpBooster);
    // The controller holds the node, not the Button, so the whole way out can be hidden. That
    // takes its height of 108 and one gap of 12 out of the column.
    hint.ClosePickUpHintButton = close.node;
}

}  // namespace

void BuildHints(const MainScene& scene, Node& screen) {
    auto& random = scene.AddController<RandomHintController>("RandomHintController");
    auto& pickUp = scene.AddController<PickUpHintController>("PickUpHintController");
    auto& multi = scene.AddController<MultiHintController>("MultiHintController");
    BuildFace(random, screen, {"RandomHintButton", "RandomHintCostText", "FreeRandomHintCountText"}, 2,
              "Sprites/hint_random");
    // random.button is assigned inside BuildFace, so the handler can be added only after that
    // call; the same goes for the two hints below.
    random.button->onClick.Add(random, &RandomHintController::OnClickRandomHintButton);
    BuildFace(pickUp, screen, {"PickUpHintButton", "PickUpHintCostText", "FreePickUpHintCountText"}, 1,
              "Sprites/hint_pickup");
    pickUp.button->onClick.Add(pickUp, &PickUpHintController::OnClickPickUpHintButton);
    BuildFace(multi, screen, {"MultiHintButton", "MultiHintCostText", "FreeMultiHintCountText"}, 0,
              "Sprites/hint_multi");
    multi.button->onClick.Add(multi, &MultiHintController::OnClickMultiHintButton);
    BuildCellChoice(pickUp, screen);
    BuildNotice(pickUp, screen, 1);
    BuildNotice(multi, screen, 0);
}

}  // namespace dizava::gameplay_layout
