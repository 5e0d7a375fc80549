/*
 * Builds the crown panel: a ribbon with the season's title, a date line, a crown track and four
 * season tiles, hidden until the panel is activated. BuildCrownPanel fills the crown pictures
 * first, hangs the panel under PortraitUIController's CrownsPanel, which must exist by then, and
 * adds the tiles through AddSeason. A tile takes its index from the length of the shared
 * tournamentSeasons list, and that index selects its letter and needle angle. TileFitter sizes the
 * grid when layout begins.
 */
#include "competition/crown_scroller.hpp"
#include "competition/crown_sprite_holder.hpp"
#include "competition/season_setters.hpp"
#include "competition/tournament_season.hpp"
#include "competition/tournament_season_controller.hpp"
#include "meta/ui_effects.hpp"
#include "online/portrait_controllers.hpp"
#include "scenes/main_scene.hpp"
#include "scenes/ranking_widgets.hpp"

namespace dizava {
namespace {

using Images = TournamentSeason::Images;

// The places given in the AddScenery functions are in these tile units, so another tileSize would
// need new places.
constexpr float tileSize = 480, tileGap = 24;
constexpr float titleHeight = 156;

/// Scales the season tiles to the room that the window's shape leaves them, in two rows or in one.
class TileFitter final : public Component {
    void BeginLayout() override {
        const Vec2 room = node.Parent()->Size();
        // The last tile has no gap after it: two tiles take 2 * 504 - 24 = 984, and four take
        // 1992.
        const auto span = [](int tiles) { return tiles * (tileSize + tileGap) - tileGap; };
        // Each is the largest scale at which its arrangement fits. A room of 1992 by 600 gives
        // about 0.61 for the square and 1 for the row, so four columns win; 984 by 1100 gives 1
        // and about 0.49, so two do.
        const float square = std::min(room.x, room.y) / span(2),
                    row = std::min(room.x / span(4), room.y / span(1));
        node.Get<GridLayout>()->columnCount = row > square ? 4 : 2;
        // Scaling the whole node, not the cell size, keeps the pieces at their places inside the
        // tiles.
        node.SetScale(std::max(row, square));
    }
};

/// Each stands, at its picture's size, on a point measured from the tile's bottom left corner.
Images AddPieces(TournamentSeason& season, const std::string& piece, std::initializer_list<Vec2> places) {
    const Sprite sprite = "Seasons/" + piece;
    Images images;
    for (const Vec2 place : places) {
        images.push_back(AddImage(*season.CanvasGroup, piece,
                                  At(anchor::bottomLeft, place, sprite.Get()->size, anchor::bottom), sprite));
    }
    return images;
}

Ref<Image> AddPiece(TournamentSeason& season, const std::string& piece, Vec2 place) {
    return AddPieces(season, piece, {place}).front();
}

// AddSeason picks among these overloads by the season's type, so a new season type needs an
// overload of its own.
void AddScenery(TournamentSeasonNorth& north) {
    north.Mountains = AddPieces(north, "mountain", {{150, 110}, {330, 110}, {50, 80}, {430, 80}, {240, 60}});
}

void AddScenery(TournamentSeasonEast& east) {
    east.Trees = AddPieces(east, "tree", {{120, 50}, {360, 50}});
    // Ivy 1 and 2 stand at the foot of the left and right edges, and 3 and 4 stand 230 higher.
    // Each flower list lies along the ivy of the same number.
    east.ivy1 = AddPiece(east, "ivy", {36, 0});
    east.ivy2 = AddPiece(east, "ivy", {444, 0});
    east.ivy3 = AddPiece(east, "ivy", {36, 230});
    east.ivy4 = AddPiece(east, "ivy", {444, 230});
    east.ivy1Flovers = AddPieces(east, "flower", {{40, 40}, {28, 110}, {44, 180}});
    east.ivy2Flovers = AddPieces(east, "flower", {{446, 120}});
    east.ivy3Flovers = AddPieces(east, "flower", {{34, 280}, {42, 390}});
    east.ivy4Flovers = AddPieces(east, "flower", {{442, 340}});
}

void AddScenery(TournamentSeasonSouth& south) {
    south.rocks = AddPieces(south, "rock", {{80, 100}, {400, 100}, {290, 80}});
    south.cactuses = AddPieces(south, "cactus", {{50, 30}, {150, 60}, {350, 50}, {435, 20}});
    // Set first, since the next line places the skull by it.
    south.skulposition = {240, 14};
    south.skull = AddPiece(south, "skull", south.skulposition);
}

void AddScenery(TournamentSeasonWest& west) {
    west.castle = AddPiece(west, "castle", {350, 110});
    west.rocks = AddPiece(west, "cliff", {240, 0});
    west.trees = AddPieces(west, "autumn_tree", {{60, 80}, {150, 70}, {430, 40}});
    west.leaves = AddPiece(west, "leaves", {240, 0});
}

void AddLetterAndCrown(TournamentSeason& season) {
    Node& tile = season.node;
    season.Letter = AddImage(tile, "Letter", At(anchor::top, {-52, -72}, {112, 112}),
                             fmt::format("Seasons/letter_{}", season.SeasonIndex));
    Node& dial = Glass(tile, "Dial", At(anchor::top, {56, -72}, {96, 96})).node;
    season.PointerImage = AddImage(dial, "Pointer", Fill(Margins::All(6)), "Sprites/needle");
    // A quarter turn for each season: 0, -90, -180 and -270 for the indexes 0 to 3.
    season.PointerAngle = -90 * season.SeasonIndex;
    season.PointerDefaultColor = colors::white;
    season.PointerColor = theme::gold;

    season.CrownPanel = tile.AddChild("CrownPanel", At(anchor::center, {0, -6}, {240, 240}));
    season.Parilti = season.CrownPanel->AddChild("Parilti", At(anchor::center, {0, -16}, {440, 440}));
    AddImage(*season.Parilti, "Rays", Fill(), "Sprites/rays").node.Add<RotateScript>().Duration = 20;
    season.CrownImage = AddImage(*season.CrownPanel, "CrownImage", Fill(), {});
    season.Parilti2 = Sparkles(*season.CrownPanel, "Parilti2", Fill(), 6).node;
}

template <class Season>
void AddSeason(Node& tiles, const std::string& name) {
    auto& season = tiles.AddChild(name).Add<Season>();
    // Taken before the tile joins the list, so from an empty list the four calls give 0 to 3.
    // AddLetterAndCrown reads the index and AddScenery reads CanvasGroup, so both must be set
    // before those calls.
    season.SeasonIndex = static_cast<int>(Seasons().tournamentSeasons.size());
    season.CanvasGroup = season.node.AddChild("CanvasGroup");
    AddImage(*season.CanvasGroup, "Sky", Fill(), "Seasons/" + name);
    AddScenery(season);
    AddLetterAndCrown(season);
    FrameOnCream(season.node);
    Seasons().tournamentSeasons.push_back(season);
}

void BuildCrownSprites(const MainScene& scene) {
    CrownSpriteHolder::Set crowns(seasonCount);
    for (int season = 0; season < seasonCount; ++season) {
        // Both numbers in the path start at 0, so the third crown of season 1 is Crowns/1/2.
        for (size_t crown = 0; crown < crownThresholds.size(); ++crown)
            crowns[season].emplace_back(fmt::format("Crowns/{}/{}", season, crown));
    }
    auto& holder = scene.AddController<CrownSpriteHolder>("CrownSpriteHolder");
    holder.seasonCrownSprites = holder.profileCrownSprites = holder.rankProfileCrownSprites = crowns;
}

}  // namespace

void BuildCrownPanel(const MainScene& scene) {
    BuildCrownSprites(scene);
    auto& seasons = scene.AddController<TournamentSeasonController>("TournamentSeasonController");
    Node& panel = PortraitUIController::instance->CrownsPanel->AddChild("CrownPanel");
    panel.SetActive(false);
    seasons.CrownPanel = panel;

    Node& ribbon = AddImage(panel, "Ribbon", At(anchor::top, {0, -52}, {640, 120}), "Sprites/ribbon").node;
    ribbon.Get<Image>()->fit = Image::Fit::Stretch;
    ribbon.Add<ImageColorSetter>().colors = {theme::blue, theme::green, Color::Hex(0xE8772E), theme::purple};
    seasons.seasonTitle =
        AddText(ribbon, "seasonTitle", Fill({90, 90, 0, 22}), "", LightText(theme::headingSize));
    seasons.seasonDateTitle = AddText(panel, "seasonDateTitle", FromTop(102, 44), "",
                                      {.size = theme::smallSize, .color = theme::muted});
    seasons.ProfilePanelCrownScroller =
        AddCrownTrack(panel, "ProfilePanelCrownScroller", FromTop(titleHeight, crownTrackHeight));

    Node& room = panel.AddChild("Room", Fill({.top = titleHeight + crownTrackHeight + tileGap}));
    // Has to stay a direct child of Room, because TileFitter takes its parent's size as the space
    // for the tiles.
    Node& tiles = room.AddChild("Seasons", Centered({}));
    tiles.Add<TileFitter>();
    GridLayout& grid = tiles.Add<GridLayout>();
    grid.cellSize = {tileSize, tileSize};
    grid.spacing = {tileGap, tileGap};
    // The order of these four calls fixes the season indexes, so swapping two of them would swap
    // their letters and needle angles.
    AddSeason<TournamentSeasonNorth>(tiles, "north");
    AddSeason<TournamentSeasonEast>(tiles, "east");
    AddSeason<TournamentSeasonSouth>(tiles, "south");
    AddSeason<TournamentSeasonWest>(tiles, "west");
}

}  // namespace dizava
