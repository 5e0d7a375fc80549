/*
 * Assembles the team menu: its page, tab buttons, info bar, tabs and pop-ups, and the side button
 * on the main scene. BuildTeams creates the TeamMenuUI component first and passes it to the
 * builders, which store their parts in it and bind buttons to its methods. The order matters,
 * because the info bar's buttons bind to pop-ups that must already be stored in the menu. Parts
 * that take turns, such as the three banners, are built on top of each other.
 */
#include "scenes/online_widgets.hpp"
#include "scenes/team_widgets.hpp"
#include "teams/chat_help_controller.hpp"
#include "teams/team_badge.hpp"
#include "teams/team_button_controller.hpp"
#include "teams/team_menu_info_bar.hpp"
#include "teams/team_pop_ups.hpp"

namespace dizava {
namespace {

// The tabs begin below both bars and two gaps: 104 + 148 + 40 = 292.
constexpr float tabsHeight = 104, infoHeight = 148, gap = 20;

// A button keeps its place and its handler whether or not the player has a team; the two labels
// are the captions for those cases.
struct TabChoice {
    const char *name, *withTeam, *withoutTeam;
    void (TeamMenuUI::*select)();
};

// The order here is the order on screen and in menu.tabButtons. BuildTabButtons divides the bar by
// three, so a further entry needs that divisor changed too.
constexpr TabChoice tabChoices[] = {
    {"ChatAndJoinButton", "SOHBET", "KATIL", &TeamMenuUI::OnClickChatAndJoinButton},
    {"MembersAndCreateButton", "ÜYELER", "TAKIM KUR", &TeamMenuUI::OnClickMembersAndCreateButton},
    {"SearchTabButton", "ARA", "ARA", &TeamMenuUI::OnClickSearchButton},
};

void BuildTabButtons(Node& body, TeamMenuUI& menu) {
    Node& bar = AddBox(body, "TabButtons", FromTop(0, tabsHeight), theme::sand, Box::round).node;
    for (const TabChoice& choice : tabChoices) {
        // The count before adding gives lefts of 0, 1/3 and 2/3.
        const float left = bar.ChildCount() / 3.f;
        Node& node = bar.AddChild(choice.name, {.anchorMin = {left, 0}, .anchorMax = {left + 1 / 3.f, 1}});
        auto& tab = node.Add<TeamMenuTabButton>();
        tab.bgImage = AddBox(node, "bgImage", Fill(Margins::All(7)), theme::sand, Box::round);
        tab.buttonText = AddText(node, "buttonText", Fill({20, 20, 0, 0}), "", {.size = 40});
        tab.button = node.Add<Button>();
        tab.button->onClick.Add(menu, choice.select);
        tab.activeColor = theme::red;
        tab.inActiveColor = theme::sand;
        tab.InactiveTextColor = theme::muted;
        tab.HasTeamText = choice.withTeam;
        tab.HasNoTeamText = choice.withoutTeam;
        menu.tabButtons.emplace_back(tab);
    }
}

// Each banner fills the same info bar except for 6 at the bottom, so one has to be shown and the
// others hidden.
Node& Banner(Node& bar, std::string name) {
    Box& banner = Card(bar, std::move(name), Fill({.bottom = 6}), theme::purple);
    banner.gradient = Color::Grey(0.84f);
    banner.edgeShade = 0.62f;
    return banner.node;
}

// Dereferences menu.teamInfoPop, so BuildTeamPopUps must have run before.
Button& AboutButton(Node& banner, std::string name, TeamMenuUI& menu) {
    Button& button =
        RoundButton(banner, std::move(name), anchor::right, {-72, 0}, "Icons/question", theme::blue, 96);
    button.onClick.Add(*menu.teamInfoPop, &TeamInfoPopUp::OpenPanel);
    return button;
}

void BuildOwnTeamBanner(TeamMenuInfoBar& bar, TeamMenuUI& menu) {
    Node& banner = Banner(bar.node, "infoWithTeam");
    bar.infoWithTeam = banner;
    bar.teamBadge = AddTeamBadge(banner, "teamBadge", At(anchor::left, {80, 2}, {118, 118}));
    // The right margin of 244 clears the kick button, whose left edge is 184 + 48 = 232 from the
    // right.
    bar.teamName = AddText(banner, "teamName", Fill({156, 244, 14, 66}), "", LightText(46, anchor::left));
    bar.teamName->format.minSize = theme::smallestSize;
    bar.onlineUserCountText = AddRemark(banner, "onlineUserCountText", Fill({156, 244, 76, 16}));
    bar.onlineUserCountText->color = theme::paleGold;

    // Lies in exactly the same place as the info button below. The bar holds both nodes, so that
    // it can show one of them.
    bar.withTeamInfoPopupButton = AboutButton(banner, "withTeamInfoPopupButton", menu).node;
    Button& info =
        RoundButton(banner, "teamInfoButton", anchor::right, {-72, 0}, "Icons/info", theme::blue, 96);
    info.onClick.Add(*menu.teamInfoWithoutMembers, &TeamInfoWithoutMembersPopUp::OpenPanel);
    bar.teamInfoButton = info.node;
    // The kick button is created without an icon; these are the two pictures the bar has for it,
    // for starting and for ending the kick mode.
    bar.editUserSprite = "Icons/pencil-simple";
    bar.doneEditUserSprite = "Icons/check";
    Button& kick = RoundButton(banner, "kickUserButton", anchor::right, {-184, 0}, {}, theme::red, 96);
    kick.onClick.Add(bar, &TeamMenuInfoBar::ToggleKickMode);
    bar.kickUserButton = kick.node;
}

void BuildInfoBar(Node& body, TeamMenuUI& menu) {
    auto& bar = body.AddChild("InfoBar", FromTop(tabsHeight + gap, infoHeight)).Add<TeamMenuInfoBar>();
    menu.infoBar = bar;
    BuildOwnTeamBanner(bar, menu);

    Node& advice = Banner(bar.node, "infoWithoutTeam");
    bar.infoWithoutTeam = advice;
    AddImage(advice, "Shield", At(anchor::left, {80, 0}, {112, 112}), "Sprites/team_shield");
    // The about button reaches 72 + 48 = 120 from the right, so the margin of 136 leaves 16
    // between it and the text.
    bar.infoWithoutTeamText =
        AddText(advice, "infoWithoutTeamText", Fill({156, 136, 0, 0}), "", LightText(46, anchor::left));
    AboutButton(advice, "withoutTeamInfoPopupButton", menu);

    Node& search = Banner(bar.node, "searchBar");
    bar.searchBar = search;
    bar.searchInputField = TextField(search, "searchInputField", Fill({22, 140, 20, 20}), "Takım adı yaz");
    bar.searchInputField->characterLimit = 25;
    // The event passes the entered text, but Search takes no argument, so the lambda drops it. The
    // green button calls Search directly, and both ways do the same.
    bar.searchInputField->onSubmit.Add(bar, [&bar](const std::string&) { bar.Search(); });
    RoundButton(search, "searchButton", anchor::right, {-72, 0}, "Icons/magnifying-glass", theme::green, 96)
        .onClick.Add(bar, &TeamMenuInfoBar::Search);
}

Node& WaitingOverlay(Node& panel) {
    Node& overlay = Backdrop(panel, "TeamWaitingPanel", 0);
    // The darkening comes from this box over the whole overlay, with the spinner on top of it.
    Spinner(AddBox(overlay, "Look", Fill(), theme::night.WithAlpha(0.45f)).node, "Circle");
    return overlay;
}

void BuildTeamButton(const MainScene& scene) {
    auto& button = AddSideButton<TeamButtonController>(scene, "TeamButtonController", slots::team,
                                                       "Sprites/team_shield", "TeamButton");
    // Takes the shield that the side button already has as the picture for having no team. Require
    // looks it up by name, so the child must stay called Icon.
    button.NoTeamPanel = button.Button->Require("Icon");
    button.TeamBadge = AddTeamBadge(*button.Button, "TeamBadge", Centered({98, 98}));
    // A white disc of 42 with a red dot inset by 4 leaves a white ring around a dot of 34.
    button.NotiIcon = AddBox(*button.Button, "NotiIcon", At(anchor::topRight, {-16, -16}, {42, 42}),
                             colors::white, Box::round)
                          .node;
    AddBox(*button.NotiIcon, "Dot", Fill(Margins::All(4)), theme::red, Box::round);
}

}  // namespace

// The badge art comes first because the builders below make badges and the badge editor reads the
// art. The pop-ups follow as soon as the menu has its page, ahead of the info bar that needs them.
void BuildTeams(const MainScene& scene) {
    BuildBadgeArt(scene);
    scene.AddController<ChatHelpController>("ChatHelpController");
    auto& menu = scene.AddController<TeamMenuUI>("TeamMenuUI");
    const PageParts page = Page(scene.panels, "TeamPanel", "TAKIMLAR");
    menu.Panel = page.panel;
    menu.BackButton = page.back.node;
    page.back.onClick.Add(menu, &TeamMenuUI::CloseTeamMenu);
    BuildTeamPopUps(page.panel.AddChild("PopUps"), menu);
    menu.WaitingPanel = WaitingOverlay(page.panel);

    BuildTabButtons(page.body, menu);
    BuildInfoBar(page.body, menu);
    Node& tabs = page.body.AddChild("Tabs", Fill({.top = tabsHeight + infoHeight + 2 * gap}));
    BuildTeamLists(tabs, menu);
    BuildTeamForm(tabs, menu);
    BuildBadgeEditor(tabs, menu);
    BuildTeamChat(tabs, menu);
    BuildTeamButton(scene);
}

}  // namespace dizava
