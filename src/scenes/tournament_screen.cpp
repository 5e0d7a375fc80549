/*
 * Builds what the player sees of a tournament outside its dialogs: the side button, the ranking
 * page and the star counter in the level's header. BuildTournament adds the tournament's own
 * controllers first, then each builder creates one more controller and fills in its nodes.
 * LevelManager and its level name must exist beforehand, because the star counter is hung beside
 * that text. The crown scroller made for the ranking page is also stored in Seasons(), where the
 * reward flights look for it.
 */
#include "competition/crown_scroller.hpp"
#include "competition/tournament_button_controller.hpp"
#include "competition/tournament_controller.hpp"
#include "competition/tournament_pop_ups.hpp"
#include "competition/tournament_season_controller.hpp"
#include "competition/tournament_star_controller.hpp"
#include "competition/tournament_ui_controller.hpp"
#include "gameplay/level_manager.hpp"
#include "scenes/gameplay_layout.hpp"
#include "scenes/online_widgets.hpp"
#include "scenes/ranking_widgets.hpp"

namespace dizava {
namespace {

constexpr const char* starPicture = "Sprites/tournament_star";

/// A long title widens its ribbon, away from the screen's edge.
class RibbonFitter final : public Component {
public:
    // BuildButton uses the same width to place the ribbons, so that an upper ribbon of least width
    // stands exactly over the lower one.
    static constexpr float least = 176;

    RibbonFitter(Node& ribbon, Text& text) : ribbon_(ribbon), text_(text) {}

    void BeginLayout() override {
        // Leaves 14 on each side of the text. A text 120 wide would need 148 and gets the least
        // width of 176; one 210 wide gets 238. The text's node takes the same width to stay
        // centred on its ribbon.
        ribbon_.sizeDelta.x = text_.node.sizeDelta.x = std::max(least, text_.Layout().size.x + 28);
    }

private:
    // Plain references, so both nodes must live as long as this component. BuildButton makes them
    // children of the button that carries it.
    Node& ribbon_;
    Text& text_;
};

/// A capsule whose ground can be tinted apart from its text; gives the ground.
Node& Ribbon(Node& button, std::string name, const Placement& place, Color color) {
    Box& ribbon = AddBox(button, std::move(name), place, color, Box::round);
    ribbon.edge = 4;
    return ribbon.node;
}

void BuildButton(const MainScene& scene) {
    auto& tournament = AddSideButton<TournamentButtonController>(
        scene, "TournamentButtonController", slots::tournament, "Sprites/trophy", "TournamentButton");
    Node& button = *tournament.Button;
    // Finds the picture by the name of its child node. Renaming that node in AddSideButton would
    // break this line.
    tournament.Ibre = button.Require("Icon");
    tournament.NoWifi = AddImage(button, "NoWifi", Centered({72, 72}), "Icons/wifi-slash").node;
    tournament.NoWifi->SetActive(false);

    // The last argument puts the pivot at the left end, so the ribbon grows to the right. It
    // starts 88 left of the button's middle: at 176 wide it is centred, at 238 it reaches from -88
    // to 150. The width of 0 is replaced by RibbonFitter.
    const Placement above = At(anchor::top, {-RibbonFitter::least / 2, 20}, {0, 46}, anchor::left);
    const Placement below = At(anchor::bottom, {0, -14}, {RibbonFitter::least, 46});
    tournament.RibbonFront = Ribbon(button, "RibbonFront", above, theme::red);
    tournament.RibbonBack = Ribbon(button, "RibbonBack", below, theme::purple);
    const TextStyle style{.size = theme::smallestSize, .color = colors::white};
    // Ribbon and text are siblings with the same place. The text comes after both ribbons so that
    // it is drawn on top.
    tournament.InfoText = AddText(button, "InfoText", above, "", style);
    // The node starts with no width and later takes it from the text, so the text must not be cut
    // to its node.
    tournament.InfoText->format.overflow = Overflow::Visible;
    button.Add<RibbonFitter>(*tournament.RibbonFront, *tournament.InfoText);
    tournament.RankText = AddText(button, "RankText", below, "", style);

    tournament.LevelUpAnim = Sparkles(button, "LevelUpAnim", Fill(Margins::All(-20)), 16).node;
    Node& badge = AddBox(*tournament.LevelUpAnim, "Badge", At(anchor::right, {-8, 0}, {60, 60}), theme::green,
                         Box::round)
                      .node;
    // The down arrow is turned by 180 degrees to point up.
    AddImage(badge, "Arrow", Centered({40, 40}), "Icons/arrow-fat-down").node.rotation.z = 180;
    tournament.LevelUpAnim->SetActive(false);
}

void BuildStarPanel(const MainScene& scene) {
    auto& stars = scene.AddController<TournamentStarController>("TournamentStarController");
    // A copy, so the new size leaves the shared header placement as it was.
    Placement place = gameplay_layout::headerMiddle;
    place.sizeDelta = {250, 100};
    // Hung under the parent of the level's name, so that it shares the header with it.
    Node& panel =
        Glass(*LevelManager::instance->LevelNameText->node.Parent(), "TournamentStarPanel", place).node;
    stars.ShowPosition = place.anchoredPosition;
    // The panel starts at its hidden place, 260 above the shown one, and stays there until the
    // controller moves it.
    stars.HidePosition = panel.anchoredPosition = stars.ShowPosition + Vec2{0, 260};
    stars.TournamentStarPanel = panel.Add<Button>();
    // Taps do nothing until the controller enables the button.
    stars.TournamentStarPanel->SetEnabled(false);
    // The pop-ups are looked up at the tap, so they may be built after this panel.
    stars.TournamentStarPanel->onClick.Add(stars, [] { TournamentPopUps::instance->OpenNoWifiPanel(); });

    // Shares its centre with the star and is added first, so the glow of 220 lies behind the star
    // of 80. It starts fully transparent.
    stars.DestinationStarObjectShine =
        AddImage(panel, "DestinationStarObjectShine", At(anchor::left, {62, 2}, {220, 220}), "Sprites/glow",
                 colors::clear);
    stars.DestinationStarObject =
        AddImage(panel, "DestinationStarObject", At(anchor::left, {62, 2}, {80, 80}), starPicture);
    stars.TournamentStarCountText =
        AddText(panel, "TournamentStarCountText", Fill({104, 24, 0, 0}), "0", LightText(56));
    stars.TournamentStarSprite = starPicture;
    stars.NoWifiSprite = "Icons/wifi-slash";
    stars.TournamentStarContainer = scene.flights;
    // A factory instead of a ready node: each call adds a new star in the middle of the given
    // parent.
    stars.starTemplate = [](Node& parent) -> Image& {
        return AddImage(parent, "TournamentStar", Centered({110, 110}), starPicture);
    };
}

LeaderboardEntry& AddEntry(Node& parent) {
    auto& row = AddPlayerRow<TournamentEntry>(parent, "TournamentEntry", {starPicture, 204, 104});
    // Measured from the right edge, the coins take 206 to 106 and the crowns 104 to 12. The rule
    // at 212 parts both from the score.
    const Placement coins = At(anchor::right, {-156, 0}, {100, 116}),
                    crowns = At(anchor::right, {-58, 0}, {92, 116});
    const Placement icon = At(anchor::top, {0, -38}, {74, 74}), amount = FromBottom(0, 42);
    AddBox(row.node, "Rule", At(anchor::right, {-212, 0}, {3, 84}), theme::sand);

    row.CoinRewardAmountContainer = row.node.AddChild("CoinRewardAmountContainer", coins);
    // The big and the small pack lie in the same spot, so one of them has to be hidden by whoever
    // fills the row.
    row.BigCoinPack =
        AddImage(*row.CoinRewardAmountContainer, "BigCoinPack", icon, "Sprites/coin_pack_4").node;
    row.SmallCoinPack =
        AddImage(*row.CoinRewardAmountContainer, "SmallCoinPack", icon, "Sprites/coin_pack_2").node;
    row.RewardCoinAmountText =
        AddText(*row.CoinRewardAmountContainer, "RewardCoinAmountText", amount, "", {.size = 32});
    // Takes the column of the coins but lies outside their container, so it can stay visible while
    // the container is hidden. The crowns below work the same way.
    row.NoCoinRewardText = AddText(row.node, "NoCoinRewardText", coins, "", {.color = theme::muted});

    row.CrownRewardAmountContainer = row.node.AddChild("CrownRewardAmountContainer", crowns);
    AddImage(*row.CrownRewardAmountContainer, "Icon", icon, "Sprites/crown_point").node.SetScale(0.88f);
    row.RewardCrownAmountText =
        AddText(*row.CrownRewardAmountContainer, "RewardCrownAmountText", amount, "", {.size = 32});
    row.NoCrownRewardText = AddText(row.node, "NoCrownRewardText", crowns, "", {.color = theme::muted});
    return row;
}

void BuildList(const MainScene& scene) {
    constexpr float lineHeight = 132;
    auto& list = scene.AddController<TournamentUIController>("TournamentUIController");
    const PageParts page = Page(scene.panels, "TournamentListPanel", "TURNUVA");
    // One scroller, two holders: the page uses it directly, and BuildRewardFlights later reads it
    // from Seasons().
    list.crownScroller = Seasons().RankPanelCrownScroller =
        AddCrownTrack(page.body, "RankPanelCrownScroller", FromTop(0, crownTrackHeight));

    Node& line = page.body.AddChild("Status", FromTop(crownTrackHeight, lineHeight));
    Node& capsule =
        AddBox(line, "Countdown", At(anchor::center, {}, {380, 80}), theme::sand, Box::round).node;
    AddImage(capsule, "Clock", At(anchor::left, {50, 0}, {50, 50}), "Icons/clock", theme::red);
    list.RemainingTimeText = AddText(capsule, "RemainingTimeText", Fill({80, 24, 0, 0}), "", {.size = 44});
    Button& play =
        TextButton(line, "ContinueButtonInFinishHeader", At(anchor::right, {-120, 0}, {240, 100}), "OYNA");
    play.onClick.Add(list, &TournamentUIController::OnClickContinueButton);
    list.ContinuePanelInFinishHeader = play.node;

    list.entryTemplate = AddEntry;
    // The ranking starts below the crown track and the status line, hence the sum of their
    // heights. The row template is set before this call.
    DressRankingPanel(list, page, crownTrackHeight + lineHeight, "FixedTournamntEntryYourself");
}

}  // namespace

void BuildTournament(const MainScene& scene) {
    scene.AddController<TournamentController>("TournamentController");
    scene.AddController<TournamentDataController>("TournamentDataController");
    BuildButton(scene);
    BuildList(scene);
    BuildStarPanel(scene);
}

}  // namespace dizava
