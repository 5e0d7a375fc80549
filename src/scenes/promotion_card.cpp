/*
 * Hangs one cross-promotion card into each of two slots, one held by the GameManager and one by
 * the LevelManager. A card starts inactive, and a component on its slot switches it on and off by
 * the slot's horizontal position. Both instances must exist with their slots set before the cards
 * are built, since the slots are read straight from them.
 */
#include "engine/video_player.hpp"
#include "gameplay/game_manager.hpp"
#include "gameplay/level_manager.hpp"
#include "platform/settings.hpp"
#include "scenes/main_scene.hpp"
#include "scenes/widgets.hpp"
#include "services/cross_promo.hpp"

namespace dizava {
namespace {

/// The card is off while its slot rests beyond the edge, so it then takes no turn and decodes nothing.
class OnWhileSlidIn final : public Component {
public:
    // Child 0 is taken to be the card, so the slot must come to AddPromotionCard without children
    // of its own.
    void Update() override { node.Child(0).SetActive(node.anchoredPosition.x < promotionHiddenX); }
    // Without this the card would still be on when the slot is enabled again, before Update has
    // looked at the position.
    void OnDisable() override { node.Child(0).SetActive(false); }
};

void AddPromotionCard(Node& slot) {
    auto& card = slot.AddChild("CrossPromo").Add<CrossPromoScript>();
    card.node.SetActive(false);
    slot.Add<OnWhileSlidIn>();
    card.isLogFirebaseEvent = true;
    card.firebaseShowEventName = Service<Settings>().Get("promotion_show_event");
    card.firebaseClickEventName = Service<Settings>().Get("promotion_click_event");

    Node& container = card.node.AddChild("videoContainer");
    container.SetActive(false);
    card.videoContainer = container;
    Node& frame = Card(container, "downloadButton", Fill(), theme::cream).node;
    card.downloadButton = frame.Add<Button>();
    Node& picture = frame.AddChild("videoPlayer", FromTop(16, 136, 16));
    card.videoPlayer = picture.Add<VideoPlayer>();
    // Rounds the picture's corners off.
    AddBox(picture, "Rim", Fill(Margins::All(-8)), theme::cream, 24).stroke = 10;
    card.nameText = AddText(frame, "nameText", FromBottom(4, 44, 16), "", {.size = theme::smallestSize});
    Pill(frame, "titleText", At(anchor::topLeft, {76, 0}, {136, 42}), "Reklam", theme::ink).format.size =
        theme::smallestSize;

    // A sibling of the frame, added after it. The node is 160 by 96 and the pill in it 124 by 52,
    // which leaves 18 and 22 units of touch room around what is seen.
    card.playButton =
        container.AddChild("playButton", At(anchor::right, {-84, -22}, {160, 96})).Add<Button>();
    card.buttonPlayText =
        Pill(card.playButton->node, "buttonPlayText", Centered({124, 52}), "", theme::green);
}

}  // namespace

void BuildPromotionCards(const MainScene&) {
    AddPromotionCard(*GameManager::instance->CrossPromoOnMainScreen);
    AddPromotionCard(*LevelManager::instance->CrossPromoOnFinishScreen);
}

}  // namespace dizava
