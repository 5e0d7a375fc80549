/*
 * Builds the tournament's invitation, reward and no-connection dialogs, and the pieces that fly
 * when a reward is collected. TournamentPopUps receives the panels and handles most of the
 * buttons, while joining goes to TournamentController. Several lines reach into objects made
 * elsewhere, so BuildTournament, which adds that controller and sets the crown scroller, has to
 * run before this, and the profile button must exist as well.
 */
#include "competition/crown_scroller.hpp"
#include "competition/tournament_controller.hpp"
#include "competition/tournament_pop_ups.hpp"
#include "competition/tournament_reward_animation_controller.hpp"
#include "competition/tournament_season_controller.hpp"
#include "meta/ui_effects.hpp"
#include "online/profile_button_controller.hpp"
#include "scenes/frames.hpp"
#include "scenes/play_widgets.hpp"

namespace dizava {
namespace {

// Measured from the bottom of a dialog's body, the button covers 0 to 140. The three dialogs share
// it, and the space they leave for it depends on these numbers.
constexpr Placement mainButton = At(anchor::bottom, {0, 70}, {480, 140});

/// A picture in front of turning rays.
Node& Showpiece(Node& parent, const Placement& place, Sprite picture) {
    Node& node = parent.AddChild("Showpiece", place);
    // The size is taken from sizeDelta, so the place must have a fixed size and not stretch with
    // its parent. A showpiece of 280 gets rays of 476, which stick out 98 on each side. They are
    // added first to lie behind the picture.
    AddImage(node, "Rays", Centered(place.sizeDelta * 1.7f), "Sprites/rays", theme::gold)
        .node.Add<RotateScript>()
        .Duration = 24;
    AddImage(node, "Picture", Fill(), std::move(picture));
    return node;
}

void AddStep(Node& body, float x, Sprite picture, Markup text) {
    // Cards 264 wide, set 284 apart by the caller, leave gaps of 20. Inside, the picture ends 134
    // below the top and the text starts at 142.
    Node& card = Card(body, "Step", At(anchor::bottom, {x, 310}, {264, 250})).node;
    AddImage(card, "Picture", At(anchor::top, {0, -76}, {116, 116}), std::move(picture));
    AddText(card, "Text", FromBottom(12, 96, 10), std::move(text), {.size = theme::smallSize, .wrap = true});
}

void BuildInvitation(Node& parent, TournamentPopUps& popUps) {
    const DialogParts dialog = Dialog(parent, "JoinTournamentPanel",
                                      {.title = "YENİ TURNUVA", .height = 1180, .color = theme::purple});
    popUps.JoinTournamentPanel = dialog.panel;
    dialog.close->onClick.Add(popUps, &TournamentPopUps::CloseJoinTournamentPanel);
    Sparkles(Showpiece(dialog.body, At(anchor::top, {0, -170}, {280, 280}), "Sprites/trophy"), "Sparkles",
             Fill(), 6);
    AddText(dialog.body, "Text", FromTop(350, 140),
            "Bir seviye bitir, turnuvaya katıl!\nHer kelime 1 yıldız kazandırır.", {.wrap = true});
    AddStep(dialog.body, -284, "Sprites/tournament_star", "Yıldızları topla");
    AddStep(dialog.body, 0, "Sprites/podium", "Sıralamada yüksel");
    AddStep(dialog.body, 284, "Sprites/crown_point", "Altın ve taç puanı kazan");
    // The instance is dereferenced while the dialog is built, not at the tap, so the controller
    // must already be there.
    TextButton(dialog.body, "JoinButton", mainButton, "KATIL")
        .onClick.Add(*TournamentController::instance, &TournamentController::OnclickJoinTournamentButton);
}

// Gives the amount's text, which lies inside a pill inside the showpiece. BuildRewardFlights
// climbs back up through that nesting.
Text& AddPrize(Node& body, std::string name, float x, Sprite picture) {
    Node& prize = Showpiece(body, At(anchor::center, {x, 50}, {220, 220}), std::move(picture));
    return Pill(prize, std::move(name), At(anchor::bottom, {0, -60}, {220, 84}), "", theme::ink);
}

void BuildReward(Node& parent, TournamentPopUps& popUps) {
    const DialogParts dialog =
        Dialog(parent, "RewardTournamentPanel",
               {.title = "TEBRİKLER!", .height = 1020, .color = theme::purple, .closeButton = ""});
    popUps.RewardTournamentPanel = dialog.panel;
    popUps.RankInfoText =
        AddText(dialog.body, "RankInfoText", FromTop(0, 150), "", {.size = 48, .wrap = true});
    // Rays for a picture of 220 are 374 wide. With the prizes at -190 and 190, the two sets stay 6
    // apart in the middle.
    popUps.RewardCoinAmountText = AddPrize(dialog.body, "RewardCoinAmountText", -190, "Sprites/coin_pack_4");
    popUps.RewardCrownPointAmountText =
        AddPrize(dialog.body, "RewardCrownPointAmountText", 190, "Sprites/crown_point");
    popUps.CollectButton = TextButton(dialog.body, "CollectButton", mainButton, "TOPLA");
    popUps.CollectButton->onClick.Add(popUps, &TournamentPopUps::OnClickRewardButton);
    // The margins keep the sparkles below the rank text, which takes the top 150, and well above
    // the button, which reaches up to 140.
    Sparkles(dialog.body, "Sparkles", Fill({0, 0, 170, 260}));
}

void BuildNoConnection(Node& parent, TournamentPopUps& popUps) {
    const DialogParts dialog =
        Dialog(parent, "NoWifiPanel", {.title = "BAĞLANTI YOK", .height = 860, .closeButton = ""});
    popUps.NoWifiPanel = dialog.panel;
    Node& disc =
        AddBox(dialog.body, "Disc", At(anchor::top, {0, -120}, {220, 220}), theme::slate, Box::round).node;
    AddImage(disc, "Icon", Centered({140, 140}), "Icons/wifi-slash");
    // The disc ends 230 below the top and the button 140 above the bottom, so these margins leave
    // 20 free at both.
    AddText(dialog.body, "Text", Fill({10, 10, 250, 160}),
            "Turnuvada yıldız toplamak için internete bağlı olmalısın. Bağlantını kontrol et.",
            {.wrap = true});
    TextButton(dialog.body, "NoWifiPanelCloseButton", mainButton, "TAMAM")
        .onClick.Add(popUps, &TournamentPopUps::CloseNoWifiPanel);
}

void BuildRewardFlights(const MainScene& scene, const TournamentPopUps& popUps) {
    auto& reward =
        scene.AddController<TournamentRewardAnimationController>("TournamentRewardAnimationController");
    reward.RootCanvas = scene.flights;
    // Added to the flights layer before the crown and the sparkles below, so it lies beneath them.
    // Its opacity of 0 dims nothing.
    reward.shield = Backdrop(scene.flights, "RewardShield", 0);
    // Two steps up, from the amount past its pill to the whole prize. A change to the nesting in
    // AddPrize or Pill has to be matched here.
    reward.CrownPointPosition = popUps.RewardCrownPointAmountText->node.Parent()->Parent();
    // Follows three links while building: the scroller that BuildList stored, its crown point and
    // that point's dot.
    reward.CrownPointTransform = Seasons().RankPanelCrownScroller->crownPoint->DotImageRT;
    reward.CrownPointTemplate =
        AddImage(Templates(reward.node), "CrownPointTemplate", Centered({120, 120}), "Sprites/crown_point")
            .node;
    reward.coinsprite = "Sprites/coin";
    // Without size, picture or colour it stays unseen until the controller gives it all three.
    reward.SpawnCrown = AddImage(scene.flights, "SpawnCrown", Centered({}), {}, colors::clear);
    reward.ProfileCrownImage = ProfileButtonController::instance->CrownProfileImage;
    reward.ProfileCrownImagePS =
        Sparkles(scene.flights, "ProfileCrownImagePS", Centered({180, 180}), 36).node;
    // Switched off, so that no sparkles show before the controller wants them.
    reward.ProfileCrownImagePS->SetActive(false);
}

}  // namespace

void BuildTournamentPopUps(const MainScene& scene) {
    auto& popUps = scene.AddController<TournamentPopUps>("TournamentPopUps");
    BuildInvitation(scene.panels, popUps);
    BuildReward(scene.panels, popUps);
    BuildNoConnection(scene.panels, popUps);
    // Has to come after BuildReward, which sets the crown amount that the flights start from.
    BuildRewardFlights(scene, popUps);
}

}  // namespace dizava
