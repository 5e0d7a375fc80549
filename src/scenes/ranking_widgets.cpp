/*
 * Builds the looks shared by lists of ranked players: a row, the notice for an empty list, and the
 * page around a ranking panel. The nodes are stored in the fields of PlayerRow and RankingPanel
 * with empty texts and pictures, ready for later data. DressRankingPanel leans on the other parts,
 * as it makes its pinned row from the panel's template and its empty state with ListNotice.
 */
#include "scenes/ranking_widgets.hpp"

#include "competition/ranking_panel.hpp"
#include "meta/rate_controller.hpp"
#include "scenes/online_widgets.hpp"

namespace dizava {
namespace {

constexpr float rowGap = 20;
constexpr float nameLeft = 258;

// Stretches the name from nameLeft to the given right margin, so it takes whatever width the score
// leaves.
Text& AddName(Node& row, std::string name, float right, float top) {
    Text& text = AddText(row, std::move(name), Fill({nameLeft, right, top, 0}), "", {.align = anchor::left});
    text.format.minSize = theme::smallestSize;
    return text;
}

}  // namespace

void DressPlayerRow(PlayerRow& row, const PlayerRowStyle& style) {
    Node& node = row.node;
    row.BGImage = node.Add<Box>();
    row.BGImage->radius = theme::rowRadius;
    row.BGImage->edge = 6;
    row.BGImage->edgeShade = 0.86f;
    row.defaultColor = colors::white;
    row.isYouColor = theme::paleGold;

    row.RankText = AddText(node, "RankText", At(anchor::left, {70, 0}, {116, 80}), "", {.size = 40});
    row.MedalImage = AddImage(node, "MedalImage", At(anchor::left, {70, 0}, {104, 104}), {});
    row.ProfileImage = AvatarImage(node, "ProfileImage", At(anchor::left, {186, 0}, {104, 104}));

    // Counted from the right edge. With the default style the score ends at 80 and the name at 80
    // + 170 + 8 = 258; an extraRoom of 100 moves both 100 further left.
    const float scoreRight = style.extraRoom + 80, nameRight = scoreRight + style.scoreWidth + 8;
    row.CrownImage = AddImage(node, "CrownImage", At(anchor::left, {nameLeft + 30, 32}, {66, 66}), {});
    // The first name starts 50 lower and so leaves room for the crown above it; the second has the
    // full height of the row.
    row.displayNameTextBottom = AddName(node, "displayNameTextBottom", nameRight, 50);
    row.DisplayNameTextMiddle = AddName(node, "DisplayNameTextMiddle", nameRight, 0);
    row.nameTexts = {row.displayNameTextBottom, row.DisplayNameTextMiddle};

    row.ScoreText =
        AddText(node, "ScoreText", At(anchor::right, {-scoreRight, 0}, {style.scoreWidth, 70}, anchor::right),
                "", {.align = anchor::right});
    // With no extra room the icon spans 23 to 73 from the right edge, clear of the score that ends
    // at 80.
    AddImage(node, "ScoreIcon", At(anchor::right, {-style.extraRoom - 48, 2}, {50, 50}), style.scoreIcon);
}

// The parent must already hold its list as the first child, because the notice moves itself to
// index 1.
Node& ListNotice(Node& parent, std::string name, Sprite picture, Markup text) {
    Node& notice = Postcard(parent, std::move(name), Fill({.bottom = 12}), 0.45f);
    for (const Vec2 spot : {Vec2{-310, 470}, Vec2{320, 330}})
        AddImage(notice, "Cloud", At(anchor::center, spot, {220, 110}), "Sprites/cloud");
    AddImage(notice, "Glow", At(anchor::center, {0, 360}, {560, 560}), "Sprites/glow");
    AddImage(notice, "Picture", At(anchor::center, {0, 360}, {280, 280}), std::move(picture));
    AddText(notice, "Text", At(anchor::center, {0, 120}, {800, 160}), std::move(text),
            {.size = 46, .wrap = true});
    notice.SetSiblingIndex(1);  // over the list, under its spinner and pinned row
    notice.SetActive(false);
    return notice;
}

Node& DressRankingPanel(RankingPanel& panel, const PageParts& page, float headerHeight,
                        std::string pinnedName) {
    panel.ParentPanel = page.panel;
    panel.BackButton = page.back.node;
    page.back.onClick.Add(panel, &RankingPanel::CloseLeaderboardPanel);

    Node& corner = page.panel.AddChild("Corner", Fill({.right = 25, .top = 10}));
    Button& share = IconButton(corner, "ShareButton", anchor::topRight, {}, "Icons/share-network");
    panel.ShareButton = share.node;
    panel.ShareButtonIcon = share.node.Require("Icon").Get<Image>();
    panel.DefaultShareSprite = "Icons/share-network";
    panel.WhatsappSprite = "Icons/chat-circle";
    // Sharing is handled by the RateController, so its instance must exist before a ranking panel
    // is dressed.
    RateController& sharing = *RateController::instance;
    share.onClick.Add(sharing, &RateController::TakeSSandShare);
    // Appended rather than assigned, so that what others have put on the list stays there.
    sharing.hiddenInScreenshots.insert(sharing.hiddenInScreenshots.end(),
                                       {panel.ShareButton, panel.BackButton});

    // The list runs 12 units past the page body, while the notice's own bottom margin of 12 ends
    // it at the body's edge.
    Node& room = page.body.AddChild("ListRoom", Fill({.top = headerHeight, .bottom = -12}));
    panel.list = ScrollList(room, "List", Fill(), rowGap);
    // The last row can be pulled clear of the pinned one.
    panel.list->content->Get<VerticalLayout>()->padding.bottom = playerRowHeight + 2 * rowGap;
    // As high as the padding at the list's end, 132 + 2 * 20 = 172; change the two together.
    Node& cover = AddBox(room, "Pinned", FromBottom(-1, playerRowHeight + 2 * rowGap, -2), theme::cream).node;
    panel.FixedEntryYourself = panel.entryTemplate(cover);
    panel.FixedEntryYourself->node.name = std::move(pinnedName);
    // The cover reaches 2 units past the room on both sides, so its row is made 4 narrower to line
    // up with the list.
    panel.FixedEntryYourself->node.sizeDelta.x = -4;
    cover.SetActive(false);

    panel.WaitingPanel = Spinner(room, "WaitingPanel", theme::red);
    panel.WaitingPanel->SetActive(false);
    panel.NoDataPanel =
        ListNotice(room, "NoDataPanel", "Sprites/podium", "Şu an gösterilecek bir sıralama yok.");
    return room;
}

}  // namespace dizava
