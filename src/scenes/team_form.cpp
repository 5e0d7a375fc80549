// The form of a team, and the badge editor that it opens.
#include "engine/snap_list.hpp"
#include "scenes/play_widgets.hpp"
#include "scenes/team_widgets.hpp"
#include "teams/badge_editor.hpp"
#include "teams/team_create_tab.hpp"

namespace dizava {
namespace {

// BuildChoices derives its positions from these two, so a change shifts the rows below as well.
constexpr float labelHeight = 64, choiceHeight = 108;

// The label is laid out across the full width and then moved right as a whole by left + 12; its
// width stays the same.
void AddLabel(Node& parent, float top, Markup text, float left = 0) {
    AddRemark(parent, "Label", FromTop(top, labelHeight), std::move(text)).node.anchoredPosition.x =
        left + 12;
}

/// One of `count` choices side by side, after those that `row` has already.
Toggle& Choice(Node& row, std::string name, int count, Markup label) {
    // The factor 1.f forces a division of floats; with integers the result would be 0 for every
    // choice. In a row of three the lefts are 0, 1/3 and 2/3, so `count` must match the number of
    // choices the row really gets.
    const float left = 1.f * row.ChildCount() / count;
    Node& node =
        row.AddChild(std::move(name),
                     {.anchorMin = {left, 0}, .anchorMax = {left + 1.f / count, 1}, .sizeDelta = {-16, 0}});
    // Builds one of the two faces of the choice, and runs twice, which is why the label is copied
    // and not moved. The explicit Node& keeps the lambda from returning a copy.
    const auto look = [&](const char* lookName, bool on) -> Node& {
        Node& card = Card(node, lookName, Fill(), on ? theme::paleGold : colors::white).node;
        Node& mark = AddBox(card, "Mark", At(anchor::left, {46, 0}, {52, 52}),
                            on ? theme::green : theme::sand, Box::round)
                         .node;
        if (on) AddImage(mark, "Check", Centered({34, 34}), "Icons/check");
        AddText(card, "Label", Fill({86, 8, 0, 0}), label, {.size = 38, .align = anchor::left});
        return card;
    };
    // Both looks are assigned before the first SetOn, so that call already has them to switch
    // between. A choice starts as off.
    Toggle& toggle = node.Add<Toggle>();
    toggle.onLook = look("SelectedGraphic", true);
    toggle.offLook = look("Plain", false);
    toggle.SetOn(false);
    node.Add<TeamRadioButton>();
    return toggle;
}

// Stacks two labelled rows from `top` down. Starting at 664, the first row takes 728 to 836, the
// second label begins at 664 + 64 + 108 + 32 = 868 and its row at 932.
void BuildChoices(TeamCreateTab& form, float top) {
    AddLabel(form.node, top, "Gerekli Puan");
    Node& scores = form.node.AddChild("RequiredScore", FromTop(top + labelHeight, choiceHeight, -8));
    form.RequiredScoreNo = Choice(scores, "RequiredScoreNo", 3, "Yok");
    form.RequiredScore25000 = Choice(scores, "RequiredScore25000", 3, "25.000 <sprite=6>");
    form.RequiredScore50000 = Choice(scores, "RequiredScore50000", 3, "50.000 <sprite=6>");

    top += labelHeight + choiceHeight + 32;
    AddLabel(form.node, top, "Katılım Türü");
    Node& types = form.node.AddChild("JoinType", FromTop(top + labelHeight, choiceHeight, -8));
    form.JoinTypeAnyone = Choice(types, "JoinTypeAnyone", 2, "Herkese Açık");
    form.JoinTypeByRequest = Choice(types, "JoinTypeByRequest", 2, "Onay Gerekir");
    // Choice has left everything off, so the default is switched on here, once both join types
    // exist.
    form.JoinTypeAnyone->SetOn(true);
}

// The two groups share the bottom of the form, one for founding a team and one for editing it.
// Both are built here without hiding either; the form keeps the references to choose between them.
void BuildFormButtons(TeamCreateTab& form) {
    form.ForCreate = form.node.AddChild("ForCreate");
    TextButton(*form.ForCreate, "GenerateTeamButton", At(anchor::bottom, {0, 70}, {560, 140}), "TAKIMI KUR",
               {.icon = "Icons/shield-check"})
        .onClick.Add(form, &TeamCreateTab::OnClickGenerateTeamButton);
    form.ForEdit = form.node.AddChild("ForEdit");
    TextButton(*form.ForEdit, "TeamCancelSaveButton", ButtonOfPair(0), "VAZGEÇ", {.color = theme::slate})
        .onClick.Add(form, &TeamCreateTab::EndEditing);
    TextButton(*form.ForEdit, "TeamSaveButton", ButtonOfPair(1), "KAYDET")
        .onClick.Add(form, &TeamCreateTab::OnClickTeamSaveButton);
}

/// The next of the six rows of `rows`.
SnapList& Scroller(Node& rows, std::string name, Markup label) {
    // Rows are stacked by anchors, with 1 at the top: the first spans 5/6 to 1 and the sixth 0 to
    // 1/6. A further row means changing each 6 here, or it would fall below the parent.
    const float top = 1 - rows.ChildCount() / 6.f;
    Node& row =
        Card(rows, "Row", {.anchorMin = {0, top - 1 / 6.f}, .anchorMax = {1, top}, .sizeDelta = {0, -18}})
            .node;
    AddText(row, "Label", At(anchor::left, {28, 0}, {180, 110}, anchor::left), std::move(label),
            {.size = 36, .align = anchor::left, .wrap = true});
    Node& window = row.AddChild("Window", Fill({200, 12, 0, 0}));
    // The highlight and its rim mark the centre of the window. They are added before the list so
    // that the items are drawn over them.
    AddBox(window, "Chosen", Centered({118, 118}), theme::paleGold, 28);
    AddBox(window, "Rim", Centered({118, 118}), theme::gold, 28).stroke = 5;
    auto& list = window.AddChild(std::move(name)).Add<SnapList>();
    // Items of 92 at this distance have 30 between them, and a neighbour's edge is 122 - 46 = 76
    // from the centre, outside the highlight's half width of 59.
    list.pitch = 122;
    return list;
}

// Needs the editor's scrollers to be assigned already and TeamBadgeSpriteHolder::instance to
// exist, since it reads both at once.
void FillScrollers(TeamBadgeGeneratorController& editor) {
    Node& templates = Templates(editor.node);
    const Placement item = Centered({92, 92});
    const TeamBadgeSpriteHolder& art = *TeamBadgeSpriteHolder::instance;
    // Frames go straight into the scroller in the order of the art, so an item's position is its
    // frame index. Mask and rim are paired by that index: frameMaskSprites must be at least as
    // long as frameSprites.
    for (size_t i = 0; i < art.frameSprites.size(); ++i) {
        Node& frame =
            AddImage(editor.FrameScroller->node, "Frame", item, art.frameMaskSprites[i], theme::purple).node;
        AddImage(frame, "Rim", Fill(), art.frameSprites[i]);
    }

    // One swatch serves the three colour scrollers. Its rim is added before Fill is called, so the
    // pattern is complete when it is handed over.
    Node& swatch = AddBox(templates, "Color", item, colors::white, Box::round).node;
    AddBox(swatch, "Rim", Fill(), theme::night.WithAlpha(0.18f), Box::round).stroke = 4;
    for (const auto& list :
         {editor.BackgroundColorScroller, editor.PatternColorScroller, editor.SymbolColorScroller})
        list->node.Add<ColorScroller>().Fill(swatch);

    // The first pass makes the patterns and the second the symbols. In a tile of 92 the inset of
    // 10 gives a pattern picture of 72, while -22 gives a symbol picture of 136 that reaches past
    // the tile.
    for (const bool symbols : {false, true}) {
        Node& tile = AddBox(templates, "Tile", item, theme::purple, 20).node;
        // A symbol's picture has room around it for the frame.
        AddImage(tile, "Picture", Fill(Margins::All(symbols ? -22 : 10)), {});
        auto& scroller =
            (symbols ? editor.SymbolScroller : editor.PatternScroller)->node.Add<ImageScroller>();
        // Both settings come before Fill, which starts from a scroller that already knows its kind
        // of picture.
        scroller.Symbol = symbols;
        scroller.noSpriteIcon = "Icons/prohibit";
        scroller.Fill(tile);
    }
}

}  // namespace

void BuildTeamForm(Node& tabs, TeamMenuUI& menu) {
    auto& form = AddTeamTab<TeamCreateTab>(tabs, "createTab");
    menu.createTab = form;
    form.TeamBadge = AddTeamBadge(form.node, "TeamBadge", At(anchor::topLeft, {130, -140}, {250, 250}));
    // The badge itself and the small pencil button on it call the same method, so either opens the
    // editor.
    form.TeamBadge->node.Add<Button>().onClick.Add(form, &TeamCreateTab::OnClickTeamBadgeButton);
    RoundButton(form.TeamBadge->node, "EditBadgeButton", anchor::bottomRight, {-24, 34},
                "Icons/pencil-simple", theme::blue, 96)
        .onClick.Add(form, &TeamCreateTab::OnClickTeamBadgeButton);

    // The fields take more than the rules allow, so that the player is told why it is too long.
    Node& naming = form.node.AddChild("Naming", Fill({.left = 310}));
    AddLabel(naming, 40, "Takım Adı");
    form.TeamNameInput = TextField(naming, "TeamNameInput", FromTop(40 + labelHeight, 116), "3-25 karakter");
    form.TeamNameInput->characterLimit = 40;
    AddLabel(form.node, 300, "Takım Açıklaması");
    form.TeamDescInput = TextField(form.node, "TeamDescInput", FromTop(300 + labelHeight, 270),
                                   "Takımını en çok 150 karakterle tanıt", true);
    form.TeamDescInput->characterLimit = 200;
    // The sections have fixed tops. The description field runs from 364 to 634, so a taller one
    // would need this 664 raised.
    BuildChoices(form, 664);
    BuildFormButtons(form);
}

void BuildBadgeEditor(Node& tabs, TeamMenuUI& menu) {
    auto& tab = AddTeamTab<TeamBadgeCreateTab>(tabs, "badgeTab");
    menu.badgeTab = tab;
    // The editor component sits on the tab's own node, and the tab keeps a reference to it.
    auto& editor = tab.node.Add<TeamBadgeGeneratorController>();
    tab.teamBadgeGeneratorController = editor;
    // Shares its centre with the preview badge and is added first, so it shines from behind.
    AddImage(tab.node, "Glow", At(anchor::top, {0, -130}, {380, 380}), "Sprites/glow", theme::paleGold);
    editor.TeamBadge = AddTeamBadge(tab.node, "PreviewBadge", At(anchor::top, {0, -130}, {250, 250}));
    Button& random =
        RoundButton(tab.node, "randomButton", anchor::top, {290, -110}, "Icons/dice-five", theme::blue, 120);
    random.onClick.Add(editor, &TeamBadgeGeneratorController::OnClickRandomButton);
    AddText(random.node, "Caption", At(anchor::bottom, {0, -30}, {220, 50}), "Rastgele",
            {.size = theme::smallSize, .color = theme::muted});

    Node& rows = tab.node.AddChild("Rows", Fill({.top = 276, .bottom = teamButtonHeight + 20}));
    // The order of these calls is the order of the rows from top to bottom. FillScrollers has to
    // come after the last of them.
    editor.FrameScroller = Scroller(rows, "FrameScroller", "Çerçeve");
    editor.BackgroundColorScroller = Scroller(rows, "BackgroundColorScroller", "Zemin Rengi");
    editor.PatternScroller = Scroller(rows, "PatternScroller", "Desen");
    editor.PatternColorScroller = Scroller(rows, "PatternColorScroller", "Desen Rengi");
    editor.SymbolScroller = Scroller(rows, "SymbolScroller", "Simge");
    editor.SymbolColorScroller = Scroller(rows, "SymbolColorScroller", "Simge Rengi");
    FillScrollers(editor);

    TextButton(tab.node, "canCelButton", ButtonOfPair(0), "VAZGEÇ", {.color = theme::slate})
        .onClick.Add(tab, &TeamBadgeCreateTab::OnCancelButtonClicked);
    TextButton(tab.node, "saveButton", ButtonOfPair(1), "KAYDET")
        .onClick.Add(tab, &TeamBadgeCreateTab::OnSaveButtonClicked);
}

}  // namespace dizava
