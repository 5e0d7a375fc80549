/*
 * Builds the level menu as two pages in one panel: a scrolling list of cities with their section
 * tiles, and a grid for the levels of a section. Cities and sections are not stored as such; the
 * flat puzzle list is cut into runs of levelsPerCity and then levelsPerSection, and the first
 * puzzle of a run names it. The parts are stored in the GameManager, which also gets
 * MakeLevelButton to fill the level grid later. Reordering the puzzle list therefore changes
 * cities and sections alike.
 */
#include "base/text.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/menu_buttons.hpp"
#include "meta/passport_controller.hpp"
#include "meta/rate_controller.hpp"
#include "meta/section_background.hpp"
#include "scenes/frames.hpp"
#include "scenes/play_widgets.hpp"

namespace dizava {
namespace {

constexpr float listWidth = 1008;
constexpr float bannerHeight = 330;
constexpr Vec2 sectionSize{296, 350};
constexpr int sectionColumns = 3;
constexpr float sectionGap = 20;

/// A picture whose square corners are hidden under a round frame, which reaches `frame` beyond its place.
Node& FramedPicture(Node& parent, std::string name, const Placement& place, Sprite sprite, Color color) {
    constexpr float frame = 12, radius = 26;
    // The picture must stay the first child, because AddSection tints it through Child(0).
    Node& holder = parent.AddChild(std::move(name), place);
    AddBackground(holder, "Picture", std::move(sprite));
    // The margin is 2 - 12 = -10, so the box reaches 10 beyond the picture on each side, 2 less
    // than the width of its stroke.
    AddBox(holder, "Frame", Fill(Margins::All(2 - frame)), color, radius + frame).stroke = frame;
    return holder;
}

// Makes the tile of one section from the first puzzle in it, whose level name is also what the
// MainMenuButton keeps to identify the section.
void AddSection(Node& grid, const Puzzle& first) {
    Box& tile = Card(grid, first.puzzleLevel, {});
    tile.radius = 40;
    auto& section = tile.node.Add<MainMenuButton>();
    section.puzzleLevelName = first.puzzleLevel;
    section.buttonComponent = tile.node.Add<Button>();
    section.buttonComponent->onClick.Add(section, &MainMenuButton::HandleClick);

    constexpr Placement window = Fill({12, 12, 12, 96});
    const Sprite sight = Sprite::Optional("Thumbnails/" + first.puzzleLevel);
    // Two copies of the same picture lie in the same window. The dimmed one is always there;
    // activating bgImage, which lies in front, covers it with the bright one. The lock is added
    // after both and so stays above them.
    FramedPicture(tile.node, "Dimmed", window, sight, colors::white).Child(0).tint = Color::Hex(0x565A78);
    FramedPicture(tile.node, "bgImage", window, sight, colors::white).SetActive(false);
    AddImage(tile.node, "lockImage", At(anchor::center, {0, 42}, {96, 96}), "Icons/lock");
    // Drops the last two characters of the puzzle's name, so "ABC 1" is shown as "ABC". An ending
    // with two digits would leave the space and one digit behind or cut too little, so names must
    // end in exactly two characters to spare.
    AddText(tile.node, "Name", FromBottom(8, 84, 12),
            Markup(Substring(first.puzzleName, 0, Length(first.puzzleName) - 2)),
            {.size = theme::smallestSize, .wrap = true});
    section.percentageText =
        Pill(tile.node, "percentageText", At(anchor::topRight, {-84, -52}, {124, 60}), "");
    // The text's parent is the pill, so this hides the badge together with its text.
    section.percentageText->node.Parent()->SetActive(false);
}

// Needs at least one level, since front() on an empty span is undefined. BuildCityList never
// passes an empty one.
void AddCity(Node& list, std::span<const Puzzle> levels) {
    const Puzzle& first = levels.front();
    // Rounds up in both divisions. If a section had 10 levels, 60 levels would give 59 / 10 = 5, 5
    // / 3 = 1, plus 1 = 2 rows, and 61 levels would give 60 / 10 = 6, 6 / 3 = 2, plus 1 = 3 rows.
    const int rows = (static_cast<int>(levels.size()) - 1) / levelsPerSection / sectionColumns + 1;
    const float gridHeight = rows * (sectionSize.y + sectionGap);
    // The 76 is the space around the two parts: 28 above the banner, 20 between banner and grid,
    // 28 below. Two rows make a grid of 740 and a card of 1146.
    Box& card = AddBox(list, first.puzzleUpperLevel, Centered({0, bannerHeight + gridHeight + 76}),
                       theme::cream, theme::cardRadius);
    card.edge = 10;
    Node& banner = FramedPicture(card.node, "Banner", FromTop(28, bannerHeight, 28),
                                 Sprite::Optional("Cities/" + first.puzzleUpperLevel), theme::cream);
    Node& plate = AddBox(banner, "Plate", At(anchor::topLeft, {22, -22}, {440, 92}, anchor::topLeft),
                         theme::night.WithAlpha(0.55f), Box::round)
                      .node;
    AddText(plate, "City", Fill({24, 24, 0, 0}), Markup(first.puzzleUpperDisplay), LightText(56));

    GridLayout& grid = card.node.AddChild("Sections", FromBottom(28, gridHeight)).Add<GridLayout>();
    grid.cellSize = sectionSize;
    // Three tiles and two gaps take 3 * 296 + 2 * 32 = 952 of the list's 1008, which leaves 28 at
    // either side.
    grid.spacing = {sectionGap + 12, sectionGap};
    grid.columnCount = sectionColumns;
    // Steps from section to section, so a last section with fewer levels still gets its tile.
    for (size_t index = 0; index < levels.size(); index += levelsPerSection)
        AddSection(grid.node, levels[index]);
}

void BuildCityList(Node& page, GameManager& screens) {
    constexpr float toolbarHeight = 136;
    PageScenery(page);
    const auto tool = [&](std::string name, float x, Markup label, const ButtonStyle& style) -> Button& {
        return TextButton(page, std::move(name), At(anchor::top, {x, -theme::barHeight - 54}, {488, 108}),
                          std::move(label), style);
    };
    tool("PassportButton", -260, "PASAPORT", {.color = theme::red, .icon = "Icons/globe"})
        .onClick.Add(*PassportController::instance, &PassportController::OpenPassPortPanel);
    tool("SiblingGameButton", 260, "DİĞER OYUNUMUZ",
         {.color = theme::blue, .icon = "Icons/storefront", .textSize = 38})
        .onClick.Add(*RateController::instance, &RateController::GotoStoreForLevelButton);

    constexpr float top = theme::barHeight + toolbarHeight;
    // Anchored from bottom to top, then made shorter by `top` and moved down by half of it. The
    // lower edge so stays at the foot of the page and the upper one ends below the toolbar.
    screens.scrollRect =
        ScrollList(page, "scrollRect",
                   {anchor::bottom, anchor::top, anchor::center, {0, -top / 2}, {listWidth, -top}}, 44);
    screens.scrollRect->content->Get<VerticalLayout>()->padding.bottom = 210;  // clear of the banner advert
    // Added after the list, so the shade lies over the cards that scroll beneath it.
    ShadeFromBelow(page, 300, 1);
    const std::span<const Puzzle> levels = Progress().puzzleList;
    // The last city takes what is left, which may be less than levelsPerCity. With no puzzles the
    // loop does not run and the list stays empty.
    for (size_t start = 0; start < levels.size(); start += levelsPerCity) {
        AddCity(*screens.scrollRect->content,
                levels.subspan(start, std::min<size_t>(levelsPerCity, levels.size() - start)));
    }
}

PuzzleButton& MakeLevelButton(Node& grid) {
    // Counted before the disc is added, so the first one is number 1. The grid must hold nothing
    // but level discs, or the numbers shift.
    const int number = grid.ChildCount() + 1;
    Box& disc = AddBox(grid, fmt::format("Level{}", number), {}, theme::cream, Box::round);
    disc.edge = 10;
    auto& level = disc.node.Add<PuzzleButton>();
    level.buttonComponent = disc.node.Add<Button>();
    level.buttonComponent->onClick.Add(level, &PuzzleButton::OpenPuzzle);
    level.lastPuzzleBg = theme::green;
    level.radialLayout = disc.node.AddChild("radialLayout").Add<RadialLayout>();
    level.radialLayout->fDistance = 85;
    level.radialLayout->MaxAngle = -360;  // clockwise, as the wheel in play sets out the same letters
    level.letterTemplate = [](Node& wheel) -> Text& {
        return AddText(wheel, "Letter", Centered({80, 80}), "", {.size = 58});
    };

    // Added after the letter wheel, so it covers the letters, even those made later, as they go
    // inside radialLayout. The number comes last and stays readable on a locked level.
    level.lockImage = AddBox(disc.node, "lockImage", Fill(Margins::All(12)), colors::white, Box::round);
    Node& lock = AddBox(level.lockImage->node, "Lock", Centered({190, 190}), theme::cream, Box::round).node;
    AddImage(lock, "Icon", Centered({100, 100}), "Icons/lock");
    Pill(disc.node, "Number", At(anchor::bottom, {0, -22}, {104, 60}), Markup(std::to_string(number)),
         theme::ink);
    return level;
}

void BuildLevelList(Node& page, GameManager& screens) {
    screens.GridLayoutBG = page.Add<SectionBackground>();
    screens.GridLayoutBG->downloaded = AddBackground(page, "GridLayoutBGCDN", {});
    // Lies in front of the downloaded picture, being added after it.
    screens.GridLayoutBG->builtIn = AddBackground(page, "GridLayoutBG", {});
    AddBox(page, "Shade", Fill(), theme::night.WithAlpha(0.45f)).gradient = colors::white.WithAlpha(0.3f);

    GridLayout& grid = page.AddChild("GridLayout").Add<GridLayout>();
    grid.cellSize = {280, 280};
    grid.spacing = {50, 110};
    grid.columnCount = 3;
    screens.levelGrid = grid.node;
    // The function itself is handed over; no disc is made here, and the grid starts empty.
    screens.levelButtonTemplate = MakeLevelButton;
}

}  // namespace

void BuildLevelMenu(const MainScene& scene) {
    GameManager& screens = ScreenManager();
    Node& panel = Backdrop(scene.panels, "MainMenuPanel", 1);
    // A base screen: whatever else is open lies above it.
    panel.SetSiblingIndex(0);
    screens.MainMenuPanel = panel;
    Node& pages = panel.AddChild("levelpanel");
    BuildCityList(pages.AddChild("MainLevel"), screens);
    BuildLevelList(pages.AddChild("SubLevel"), screens);
    screens.headerText = AddText(panel, "headerText", FromTop(theme::barMiddle - 45, 90, 200), "",
                                 LightText(theme::titleSize));
    BarButton(panel, "MenuBackButton", 0, "Icons/caret-left")
        .onClick.Add(screens, &GameManager::BackButtonOnMainMenuPanel);

    // Two buttons outside this menu open it. Both are dereferenced here, so the screens that own
    // them must be built before this one.
    for (Button* opener :
         {screens.LevelButtonInMainScreen->Get<Button>(), LevelManager::instance->LevelButton.Get()}) {
        opener->onClick.Add(screens, &GameManager::OpenMainLevelPanel);
    }
}

}  // namespace dizava
