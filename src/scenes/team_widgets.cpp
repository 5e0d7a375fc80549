/*
 * Builds the small pieces shared by the team menu: badge art, badges, member rows, join buttons,
 * remarks and button placements. BuildBadgeArt fills one holder with numbered sprites, while
 * AddTeamBadge creates the image layers without a picture, so other code has to give a badge its
 * look. The functions that return a part leave its data and click handlers to the caller.
 */
#include "scenes/team_widgets.hpp"

#include "scenes/ranking_widgets.hpp"
#include "teams/team_badge.hpp"
#include "teams/team_discovery.hpp"
#include "teams/team_members_tab.hpp"

namespace dizava {
namespace {

// The numbers start at 0, and a sprite's index equals the number in its name: kind "frame" with
// count 8 gives Badges/frame_0 to Badges/frame_7.
std::vector<Sprite> BadgeSprites(const char* kind, int count) {
    std::vector<Sprite> sprites;
    for (int i = 0; i < count; ++i) sprites.emplace_back(fmt::format("Badges/{}_{}", kind, i));
    return sprites;
}

}  // namespace

void BuildBadgeArt(const MainScene& scene) {
    auto& art = scene.AddController<TeamBadgeSpriteHolder>("TeamBadgeSpriteHolder");
    art.frameSprites = BadgeSprites("frame", 8);
    art.frameMaskSprites = BadgeSprites("mask", 8);
    art.patternSptrites = BadgeSprites("pattern", 10);
    art.symbolSptrites = BadgeSprites("symbol", 16);
}

TeamBadge& AddTeamBadge(Node& parent, std::string name, const Placement& place) {
    Node& node = parent.AddChild(std::move(name), place);
    auto& badge = node.Add<TeamBadge>();
    // The margins below run left, right, top, bottom. On a badge 200 high the drop is 10: the
    // shadow sticks out 5 on either side, starts 10 below the top and ends 15 below the bottom.
    // The size is read once here, so a badge resized later keeps its old drop.
    const float drop = node.Size().y * 0.05f;
    badge.FrameMask = AddImage(node, "FrameMask", Fill({-drop / 2, -drop / 2, drop, -1.5f * drop}), {},
                               theme::night.WithAlpha(0.16f));
    badge.Background = AddImage(node, "Background", Fill(), {});
    badge.Pattern = AddImage(node, "Pattern", Fill(), {});
    badge.Symbol = AddImage(node, "Symbol", Fill(), {});
    badge.Frame = AddImage(node, "Frame", Fill(), {});
    return badge;
}

TeamMemberEntry& MemberRow(Node& parent) {
    auto& row =
        AddPlayerRow<TeamMemberEntry>(parent, "TeamMemberEntry", {.scoreIcon = {}, .scoreWidth = 150});
    // The score and the helps stand one above the other, each with an inline icon.
    row.ScoreText->node.Place(At(anchor::right, {-24, 26}, {204, 56}, anchor::right));
    row.ScoreText->format.size = 38;
    row.HelpText = AddText(row.node, "HelpText", At(anchor::right, {-26, -28}, {200, 50}, anchor::right), "",
                           {.size = theme::smallSize, .color = theme::muted, .align = anchor::right});

    // The crown and the kick button share this cell. The button's white box is added later and is
    // as large as the cell, so it hides the crown while both are active.
    const Placement rankCell = At(anchor::left, {70, 0}, {108, 108});
    row.LeaderImage = row.node.AddChild("LeaderImage", rankCell);
    AddBox(*row.LeaderImage, "Disc", Centered({84, 84}), theme::purple, Box::round);
    AddImage(*row.LeaderImage, "Icon", Centered({54, 54}), "Icons/crown", theme::gold);
    row.KickButtonContainer = AddBox(row.node, "KickButtonContainer", rankCell, colors::white, 20).node;
    row.KickButton = RoundButton(*row.KickButtonContainer, "KickButton", anchor::center, {}, "Icons/minus",
                                 theme::red, 96);
    return row;
}

TeamJoinButton JoinButton(Node& parent, std::string name, const Placement& place) {
    return {TextButton(parent, std::move(name), place, ""), theme::green, theme::red};
}

Text& AddRemark(Node& parent, std::string name, const Placement& place, Markup text) {
    return AddText(parent, std::move(name), place, std::move(text),
                   {.size = 36, .color = theme::muted, .align = anchor::left});
}

Placement ButtonOfPair(int index) {
    // Index 0 spans -412 to -12 and any other index 12 to 412, which leaves a gap of 24 in the
    // middle. Raising the centre by half the height rests the buttons on the parent's lower edge.
    return At(anchor::bottom, {index == 0 ? -212.f : 212.f, teamButtonHeight / 2}, {400, teamButtonHeight});
}

}  // namespace dizava
