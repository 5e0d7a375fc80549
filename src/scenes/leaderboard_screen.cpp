/*
 * Builds the leaderboard page, the side button that belongs to it and the rank banner on the
 * finish panel. The page is a stack of bands, period tabs, status line and board buttons, above
 * the ranking list, and each builder stores what it makes in the LeaderboardUIController. Taps go
 * straight from the buttons to that controller's methods. LevelManager::instance with its
 * FinishLevelPanel, and NakamaFacebookController::instance, must be set before BuildLeaderboard
 * runs.
 */
#include "competition/leaderboard_data_controller.hpp"
#include "competition/leaderboard_notification_controller.hpp"
#include "competition/leaderboard_ui_controller.hpp"
#include "competition/platform_leaderboard_bridge.hpp"
#include "gameplay/level_manager.hpp"
#include "online/nakama_facebook_controller.hpp"
#include "scenes/online_widgets.hpp"
#include "scenes/play_widgets.hpp"
#include "scenes/ranking_widgets.hpp"

namespace dizava {
namespace {

using Leaderboard = LeaderboardUIController;

// Each band begins where those above it end: the tabs at 0, the status line at 100, the board
// buttons at 184. A changed height moves everything below it, as the offsets are summed from these
// constants.
constexpr float tabsHeight = 100, lineHeight = 84, boardsHeight = 96;

/// One of `count` equal columns.
Placement Column(int index, int count, Vec2 shrink = {}) {
    // Column 1 of 3 runs from 1/3 to 2/3 of the parent's width. The float factor matters: with
    // integers, index / count would be 0 for every column. The shrink becomes a negative size
    // delta, so {14, 14} takes 14 in all off the width and off the height.
    return {
        .anchorMin = {1.f * index / count, 0}, .anchorMax = {(index + 1.f) / count, 1}, .sizeDelta = -shrink};
}

// The chosen look of a tab, built in the same column as its passive twin so that one can take the
// other's place. It has no Button, so tapping the period already shown calls nothing.
Node& ActiveTab(Node& bar, std::string name, int index, Markup label) {
    Node& tab = AddBox(bar, std::move(name), Column(index, 2, {14, 14}), colors::white, Box::round).node;
    AddText(tab, "Label", Fill(), std::move(label), {.size = 40});
    return tab;
}

// The look of a tab that is not chosen. The text node itself carries the Button, and the caller
// adds the handler.
Button& PassiveTab(Node& bar, std::string name, int index, Markup label) {
    return AddText(bar, std::move(name), Column(index, 2), std::move(label),
                   {.size = 40, .color = theme::muted})
        .node.Add<Button>();
}

void BuildPeriodTabs(Node& body, Leaderboard& board) {
    Node& bar = AddBox(body, "Periods", FromTop(0, tabsHeight), theme::sand, Box::round).node;
    board.MontlyButtonActive = ActiveTab(bar, "MontlyButtonActive", 0, "");
    board.MontlyButtonPassive = PassiveTab(bar, "MontlyButtonPassive", 0, "");
    board.MontlyButtonPassive->onClick.Add(board, &Leaderboard::OnClickMontlyTab);
    board.AllTimeButtonActive = ActiveTab(bar, "AllTimeButtonActive", 1, "TÜM ZAMANLAR");
    board.AllTimeButtonPassive = PassiveTab(bar, "AllTimeButtonPassive", 1, "TÜM ZAMANLAR");
    board.AllTimeButtonPassive->onClick.Add(board, &Leaderboard::OnClickAllTimeTab);
}

void BuildStatusLine(Node& body, Leaderboard& board) {
    const TextStyle style{.size = 36, .color = theme::muted, .align = anchor::left};
    Node& line = body.AddChild("Status", FromTop(tabsHeight, lineHeight));
    // Clock and time share this left half as one node, so they can be shown or hidden together.
    board.RemainingTextBg = line.AddChild("RemainingTextBg", Column(0, 2));
    AddImage(*board.RemainingTextBg, "Clock", At(anchor::left, {48, -2}, {42, 42}), "Icons/clock",
             theme::muted);
    board.RemainingTimeText =
        AddText(*board.RemainingTextBg, "RemainingTimeText", Fill({82, 0, 4, 0}), "", style);
    // The right margin of 80 keeps the score clear of the star.
    board.ScoreText =
        AddText(line, "ScoreText", Fill({480, 80, 4, 0}), "", {.size = 38, .align = anchor::right});
    AddImage(line, "Star", At(anchor::right, {-48, 0}, {50, 50}), "Sprites/star");
}

// Takes the method to call as a member pointer, so the three boards share one builder. The handler
// is bound to Leaderboard::instance, so the controller must exist by then; BuildPanel adds it
// first.
Button& BoardButton(Node& bar, std::string name, int index, Markup label, void (Leaderboard::*choose)()) {
    Node& node = bar.AddChild(std::move(name), Column(index, 3, {16, 0}));
    Node& face = AddBox(node, "Face", Fill({0, 0, 4, 8}), theme::slate, Box::round).node;
    AddText(face, "Label", Fill(), std::move(label), {.size = 38, .color = colors::white});
    Button& button = node.Add<Button>();
    button.onClick.Add(*Leaderboard::instance, choose);
    return button;
}

void BuildBoardButtons(Node& body, Leaderboard& board) {
    Node& bar = body.AddChild("Boards", FromTop(tabsHeight + lineHeight, boardsHeight, -8));
    board.WorldButton = BoardButton(bar, "WorldButton", 0, "DÜNYA", &Leaderboard::OnClickWorldButton);
    board.RegionButton = BoardButton(bar, "RegionButton", 1, "BÖLGE", &Leaderboard::OnClickRegionButton);
    board.FriendsButton = BoardButton(bar, "FriendsButton", 2, "ARKADAŞ", &Leaderboard::OnClickFriendsButton);
    // Colours for the controller to apply; the faces themselves are all built in plain slate.
    board.selectedColor = theme::red;
    board.unselectedColor = theme::slate.WithAlpha(0.8f);
}

Node& Separator(Node& parent) {
    Node& separator = parent.AddChild("Separator", FromTop(0, 50));
    // Three dots, 20 wide and 44 apart, which leaves gaps of 24.
    for (const float x : {-44.f, 0.f, 44.f})
        AddBox(separator, "Dot", At(anchor::center, {x, 0}, {20, 20}), theme::muted, Box::round);
    return separator;
}

void BuildPanel(const MainScene& scene) {
    auto& board = scene.AddController<Leaderboard>("LeaderboardUIController");
    const PageParts page = Page(scene.panels, "LeaderboardPanel", "EN İYİ OYUNCULAR");
    BuildPeriodTabs(page.body, board);
    BuildStatusLine(page.body, board);
    BuildBoardButtons(page.body, board);
    // A function that makes a new row in the parent it is given, not a node to copy. It captures
    // nothing, so it can safely outlive this builder.
    board.entryTemplate = [](Node& parent) -> LeaderboardEntry& {
        return AddPlayerRow<LeaderboardEntry>(parent, "LeaderboardEntry");
    };
    // Unlike the rows, the separator is one ready node, kept among the page's templates.
    board.separatorTemplate = Separator(Templates(page.panel));
    // The ranking part starts at 100 + 84 + 96 + 20 = 300, which is 20 below the board buttons.
    // The node returned is the one that notices are hung in.
    Node& room = DressRankingPanel(board, page, tabsHeight + lineHeight + boardsHeight + 20,
                                   "FixedLeaderboardButtonYourself");

    board.FacebookPanel = ListNotice(room, "FacebookPanel", "Sprites/help",
                                     "Arkadaşlarınla yarışmak için sosyal ağ hesabını bağla!");
    TextButton(*board.FacebookPanel, "ConnectButton", At(anchor::center, {0, -50}, {460, 130}), "BAĞLAN",
               {.color = theme::blue, .icon = "Icons/users-three"})
        .onClick.Add(*NakamaFacebookController::instance, &NakamaFacebookController::OpenFacebookPanel);
}

// Puts the banner on the finish panel of the level screen, not on the leaderboard page, so it is
// reached through the LevelManager.
void BuildRankBanner(LevelManager& level) {
    Box& card = AddBox(*level.FinishLevelPanel, "leaderboardNotificationController",
                       At(anchor::center, {0, -330}, {1000, 96}), theme::green, Box::round);
    card.edge = 6;
    auto& banner = card.node.Add<LeaderboardNotificationController>();
    banner.BackgroundImage = card;
    banner.positive = theme::blue;
    banner.negative = theme::red;
    banner.arrow =
        AddImage(card.node, "arrow", At(anchor::left, {58, 0}, {56, 56}), "Icons/arrow-fat-down").node;
    banner.NotiText = AddText(card.node, "NotiText", Fill({100, 30, 0, 0}), "", LightText(38));
    banner.PS = Sparkles(card.node, "PS", At(anchor::left, {30, 0}, {100, 150})).node;
    // Comes after the colours, arrow, text and sparkles have been assigned, so Init finds them
    // set. Fields added later belong above this call.
    banner.Init();
    level.leaderboardNotificationController = banner;
}

}  // namespace

void BuildLeaderboard(const MainScene& scene) {
    scene.AddController<LeaderboardDataController>("LeaderboardDataController");
    scene.AddController<LeaderboardsController>("LeaderboardsController");
    scene.AddController<LeaderBoardManager>("LeaderBoardManager");
    AddSideButton<LeaderboardButtonController>(scene, "LeaderboardButtonController", slots::leaderboard,
                                               "Sprites/podium", "LeaderboardButton");
    BuildPanel(scene);
    BuildRankBanner(*LevelManager::instance);
}

}  // namespace dizava
