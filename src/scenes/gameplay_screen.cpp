/*
 * Builds the gameplay screen: scenery, header, letter grid, wheel, side buttons and the extra
 * words panel. BuildGameplayScreen creates LevelManager first, and the helpers then fill its
 * fields with the nodes and components they make. Several controllers are reached through static
 * instances, so order counts: GameManager and ShopController must exist beforehand, and the wheel
 * must be built before the side buttons, one of which calls UILetterController. The dictionary and
 * finish screens in turn rely on the LevelManager made here.
 */
#include "gameplay/block_ui_controller.hpp"
#include "gameplay/game_manager.hpp"
#include "gameplay/grid_cell.hpp"
#include "gameplay/letter_wheel.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/level_point_controller.hpp"
#include "gameplay/trace_manager.hpp"
#include "gameplay/watch_button_controller.hpp"
#include "meta/section_background.hpp"
#include "meta/shop_controller.hpp"
#include "scenes/gameplay_layout.hpp"
#include "scenes/play_widgets.hpp"

namespace dizava {
namespace {

using namespace gameplay_layout;

void BuildScenery(const MainScene& scene, LevelManager& level) {
    Node& scenery = scene.scenery.AddChild("BackgroundImage");
    GameManager::instance->BackgroundImage = scenery;
    level.background = scenery.Add<SectionBackground>();
    // Two stacked pictures, both empty at first. The built-in one is added second and so covers
    // the downloaded one whenever both are visible.
    level.background->downloaded = AddBackground(scenery, "gameplaybgRawImage", {});
    level.background->builtIn = AddBackground(scenery, "gamePlayBG", {});
    // The header, the wheel and its buttons stand out on the brightest picture.
    AddBox(scenery, "Veil", Fill(), theme::dusk.WithAlpha(0.14f));
    ShadeFromBelow(scenery, 1100, 0.66f);
    // Fades from dark at one edge to clear at the other, so the shade has no hard border across
    // the picture.
    AddBox(scenery, "Shade", FromTop(0, 420), theme::night.WithAlpha(0.38f)).gradient = colors::clear;
}

void BuildHeader(const MainScene& scene, Node& screen, LevelManager& level) {
    level.BackButton = BarButton(screen, "BackButton", 0, "Icons/caret-left");
    level.BackButton->onClick.Add(*GameManager::instance, &GameManager::Back);
    level.SettingsButton = BarButton(screen, "SettingsButton", 1, "Icons/gear");
    // Borrowed from ShopController, not built here, so the shop has to be set up earlier.
    level.ShopButton = ShopController::instance->ShopButton;
    level.LevelNameText = AddText(screen, "LevelNameText", headerMiddle, "", LightText(44));
    // Two lines at 44 * 1.1 take about 97, which fits the 104 of headerMiddle; a third would not.
    level.LevelNameText->format.wrap = true;
    level.LevelNameText->format.lineHeight = 1.1f;

    auto& points = scene.AddController<LevelPointController>("LevelPointController");
    // Uses the same placement as the level's name and is added later, so it lies over the name
    // while both are shown.
    points.PointPanel = AddBox(screen, "PointPanel", headerMiddle, theme::blue, Box::round).node;
    Node& sky = points.PointPanel->AddChild("Sky", Fill({22, 22, 4, 4}));
    // Cuts off clouds and plane at the edge of the inset sky, so they can slide in and out without
    // showing outside the panel.
    sky.clipsChildren = true;
    for (const Vec2 place : {Vec2{60, 24}, Vec2{210, -26}, Vec2{350, 20}}) {
        const Color faint = colors::white.WithAlpha(0.35f);
        points.Clouds.emplace_back(
            AddImage(sky, "Cloud", At(anchor::left, place, {110, 55}), "Sprites/cloud", faint).node);
    }
    points.PointText = AddText(sky, "PointText", Fill({150, 0, 0, 0}), "", LightText(60));
    // With no offset the plane is centered on the sky's left edge, so half of its 140 is clipped
    // at first. The text's left margin of 150 leaves it room.
    points.Plane = AddImage(sky, "Plane", At(anchor::left, {}, {140, 70}), "Sprites/plane").node;
}

void BuildGrid(const MainScene& scene, Node& screen, LevelManager& level) {
    // The grid takes what is left between the bar at the top and gridBottom, so a taller screen
    // gives it more height.
    level.glg = screen.AddChild("Grid", Fill({50, 50, theme::barHeight + 10, gridBottom})).Add<GridLayout>();
    level.darkCellcolor = theme::ink;
    level.hintedLetterColor = theme::ink;
    scene.AddController<GridCellClickController>("GridCellClickController");

    level.pool = scene.AddController<BoardObjectPool>("BoardObjectPool");
    level.pool->defautlColor = theme::cream;
    // The pool keeps this function to make its cells. LetterTile supplies the text that
    // GetInChildren finds; it must stay a descendant of the tile.
    level.pool->cellTemplate = [](Node& parent) -> GridCellController& {
        Box& tile = LetterTile(parent, "Cell", Centered({100, 100}), theme::cream, "");
        auto& cell = tile.node.Add<GridCellController>();
        cell.image = tile;
        cell.text = tile.node.GetInChildren<Text>();
        // The letter is off from the start, so a new cell shows as a blank tile.
        cell.text->SetEnabled(false);
        return cell;
    };

    Node& templates = Templates(screen);
    // Anchors given as fractions make the copy scale with its parent: 0.14 to 0.86 covers 72
    // percent of a cell, and the highlight below covers 40 percent.
    level.CoinImage = AddImage(templates, "CoinImage", {{0.14f, 0.14f}, {0.86f, 0.86f}}, "Sprites/coin").node;
    level.highlightImage =
        AddImage(templates, "highlightImage", {{0.3f, 0.3f}, {0.7f, 0.7f}}, "Sprites/sparkle").node;
    level.AnimateletterTemplate = AddText(templates, "FlyingLetter", Centered({}), "", LightText(76)).node;
}

// Makes one letter of the wheel; the letter is 0.68 of the size, so a button of 200 gets text of
// 136. The disc is clear by default, and only its color has to change to mark the button.
LetterButtonController& LetterButton(Node& parent, float size) {
    Box& disc = AddBox(parent, "", Centered({size, size}), colors::clear, Box::round);
    auto& button = disc.node.Add<LetterButtonController>();
    // Without this the corners of the square around the disc would take touches too, and letters
    // close together on the ring could catch a swipe meant for a neighbor.
    button.roundHitArea = true;
    button.ButtonImage = disc;
    button.text = AddText(disc.node, "Letter", Fill(), "", {.size = size * 0.68f});
    button.DefaultButtonColor = colors::clear;
    button.DefaultTextColor = theme::ink;
    return button;
}

void BuildWheel(const MainScene& scene, Node& screen, LevelManager& level) {
    Node& controls =
        screen.AddChild("ControlsPanel", At(anchor::bottom, {0, wheelY}, {wheelSize, wheelSize}));
    level.ControlsPanel = controls;
    Box& plate = AddBox(controls, "LetterContainerBG", Fill(), theme::cream, Box::round);
    AddBox(plate.node, "Rim", Fill(Margins::All(-10)), colors::white.WithAlpha(0.3f), Box::round).stroke = 11;
    auto& tracer = scene.AddController<TraceManager>("TraceManager");
    // Added between the plate and the letters, so the traced line runs over the plate but under
    // the letters.
    tracer.lineRenderer = controls.AddChild("Line").Add<Polyline>();
    tracer.lineRenderer->width = 24;

    auto& wheel = scene.AddController<UILetterController>("UILetterController");
    wheel.LetterContainer = controls.AddChild("LetterContainer", Fill(Margins::All(22)));
    wheel.radialLayout = wheel.LetterContainer->Add<RadialLayout>();
    // A full turn, so the letters go right round the wheel; the negative sign sets the direction.
    wheel.radialLayout->MaxAngle = -360;
    wheel.LetterButtonTemplate = LetterButton;
    level.LetterContainerCanvasGroup = wheel.LetterContainer;
    // The plate and the letters are siblings and hidden separately, so both have to be scaled up
    // to show the wheel. Scaling ControlsPanel alone would not bring them back.
    plate.node.SetScale(0);
    wheel.LetterContainer->SetScale(0);

    auto& block = scene.AddController<BlockUIController>("BlockUIController");
    // The same container that LevelManager and the wheel hold, so a change made through one of
    // them shows for the others.
    block.LetterContainerCanvasGroup = wheel.LetterContainer;
    block.Plate = plate;

    Node& aboveWheel = screen.AddChild("AboveWheel", At(anchor::bottom, {0, collectedY}, {}));
    level.CollectedStringPanel = AddBox(aboveWheel, "CollectedStringPanel",
                                        At(anchor::center, {0, -10}, {300, 88}), theme::red, Box::round);
    tracer.CollectedText = AddText(level.CollectedStringPanel->node, "CollectedText", Centered({}), "",
                                   {.size = 60, .color = colors::white});
    tracer.CollectedText->format.letterSpacing = 0.08f;

    // The praise rests 100 above its anchor and sinks to it as it fades; resting, it stands between the
    // grid and the wheel, clear of the grid's lowest cells.
    constexpr float praiseRestY = (gridBottom + wheelY + wheelSize / 2) / 2;
    Node& praiseAnchor = screen.AddChild("PraiseAnchor", At(anchor::bottom, {0, praiseRestY - 100}, {}));
    Box& praise = AddBox(praiseAnchor, "CelebrationPanel", Centered({560, 116}), theme::gold, Box::round);
    praise.edge = 8;
    AddText(praise.node, "Text", Fill({30, 30, 0, 0}), "", {.size = 68});
    Sparkles(praise.node, "Sparkles", Fill(Margins::All(-30)), 30);
    level.CelebrationPanel = praise.node;
    // Shares the anchor with the red panel but is added after it, so its objects appear in front.
    level.CollectedStringObjectsPanel = aboveWheel.AddChild("CollectedStringObjectsPanel");
}

void BuildSideButtons(Node& screen, LevelManager& level) {
    level.LevelButton = SideButton(screen, "LevelButton", Side::Left, 3, "Icons/squares-four");
    level.ShuffleButton = SideButton(screen, "ShuffleButton", Side::Left, 2, "Icons/shuffle");
    // Needs the instance that BuildWheel creates, which is why the wheel comes first.
    level.ShuffleButton->onClick.Add(*UILetterController::instance, &UILetterController::ShuffleLetters);
    level.dictionarybutton = SideButton(screen, "dictionarybutton", Side::Left, 1, "Icons/book-open");

    level.WordBagButton = SideButton(screen, "WordBagButton", Side::Left, 0, "Sprites/word_bag");
    // Enlarges the bag within its button, leaving room for the count that is written over it.
    level.WordBagButton->node.Require("Icon").sizeDelta = {104, 104};
    AddText(level.WordBagButton->node, "Count", At(anchor::center, {0, -14}, {64, 44}), "",
            {.size = theme::smallSize});
    level.WordBagButton->onClick.Add(level, &LevelManager::ShowExtraWordsPanel);

    level.WatchButtonInGame = SideButton(screen, "WatchButtonInGame", Side::Right, 3, "Icons/video-camera");
    Node& watch = level.WatchButtonInGame->node;
    watch.Get<Box>()->color = theme::purple;
    Box& ring = AddBox(watch, "Image", Fill(), theme::gold, Box::round);
    ring.stroke = 10;
    // Lets the ring be drawn as a partial arc, so it can show an amount.
    ring.fillMethod = Surface::FillMethod::Radial;
    AddImage(watch, "Coin", At(anchor::topRight, {-8, -12}, {54, 54}), "Sprites/coin");
    watch.SetScale(0);
    level.WatchButtonInGame->onClick.Add(level, &LevelManager::WatchvideoInGame);
}

void BuildExtraWordPanel(Node& screen, LevelManager& level) {
    Box& card = FloatingCard(screen, "extraWordPanel",
                             At(anchor::bottom, {-350, RowY(0) - 114}, {700, 630}, anchor::bottomLeft),
                             theme::cardRadius);
    // The open card lies over the wheel, so without this a touch on it could reach the letters
    // beneath.
    card.node.blocksInput = true;
    card.node.SetScale(0);
    level.extraWordPanel = card.node;
    AddText(card.node, "Title", FromTop(30, 80, 44), "EKSTRA KELİMELER",
            {.size = theme::headingSize, .color = theme::red, .align = anchor::left});
    Node& well = AddBox(card.node, "Well", Fill({32, 32, 130, 100}), theme::sand, theme::rowRadius).node;
    AddImage(well, "Bag", Centered({320, 320}), "Sprites/word_bag", colors::white.WithAlpha(0.4f));
    level.extraWordText = AddText(well, "extraWordText", Fill(Margins::All(20)), "", {.wrap = true});
    AddText(card.node, "Note", FromBottom(24, 60, 32), "Her ekstra kelime 1 <sprite=5> kazandırır.",
            {.size = theme::smallSize, .color = theme::muted});
    RoundButton(card.node, "CloseButton", anchor::topRight, {-70, -68}, "Icons/x", theme::red, 96)
        .onClick.Add(level, &LevelManager::HideExtraWordsPanel);
}

}  // namespace

Button& gameplay_layout::SideButton(Node& screen, std::string name, Side side, int row, Sprite icon) {
    // The sides mirror each other at -432 and 432. Rows are 184 apart from 150 up, so row 3 is at
    // 702, and buttons of 124 leave gaps of 60.
    return IconButton(screen, std::move(name), anchor::bottom,
                      {side == Side::Left ? -sideX : sideX, RowY(row)}, std::move(icon), 124);
}

void BuildGameplayScreen(const MainScene& scene) {
    auto& level = scene.AddController<LevelManager>("LevelManager");
    scene.AddController<WatchButtonController>("WatchButtonController");
    Node& screen = scene.gameplay.AddChild("GameplayScreen");
    // Both managers share one node, so they switch the same screen.
    GameManager::instance->GameplayScreen = level.gameplaypanel = screen;
    level.settingandshoppanel = scene.topBar;
    level.canvas = scene.flights;

    BuildScenery(scene, level);
    BuildHeader(scene, screen, level);
    BuildGrid(scene, screen, level);
    BuildWheel(scene, screen, level);
    BuildSideButtons(screen, level);
    BuildHints(scene, screen);
    // Hints and tutorial come after the wheel and the buttons, so what they add to the screen goes
    // over those; the extra words panel then covers them in turn.
    BuildSwipeTutorial(scene, screen);
    BuildExtraWordPanel(screen, level);
    level.warningText = NoticeBanner(scene.overlays, "WarningPanel");
    // NoticeBanner returns the text, so the panel to show or hide is the node above it.
    level.WarningPanel = level.warningText->node.Parent();
}

}  // namespace dizava
