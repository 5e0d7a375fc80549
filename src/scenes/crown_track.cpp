/*
 * Builds a sideways-scrolling track of crowns and point dots inside one framed node. Scale turns a
 * point value into a place on the scrolled content through TrackPosition, and AddCrown, AddDot and
 * AddMarker stand their items on it. AddCrownTrack stacks the layers from back to front, scenery,
 * rails, scroll view and frame, and hands the finished parts to the scroller and its two
 * controllers. The order matters, because later siblings are drawn over earlier ones.
 */
#include "competition/crown_scroller.hpp"
#include "competition/season_setters.hpp"
#include "meta/ui_effects.hpp"
#include "scenes/ranking_widgets.hpp"

namespace dizava {
namespace {

constexpr float crownY = 64, railY = -50;
/// Beyond the scale's ends, so that they too can reach the middle of the view.
constexpr float runOut = 700;

void AddScenery(Node& track) {
    auto& banner = AddBackground(track, "Banner", {}).node.Add<SeasonBGSetter>();
    banner.sprites = {"Seasons/banner_0", "Seasons/banner_1", "Seasons/banner_2", "Seasons/banner_3"};
    auto& shade = AddBox(track, "Shade", Fill(), colors::white).node.Add<GradientSetter>();
    // Both lists grow in step, so entry k of the light colors and entry k of the dark ones come
    // from the same hue.
    for (const uint32_t rgb : {0x1C3F8F, 0x0E5A55, 0x7A2A1E, 0x45237A}) {
        shade.lightColors.push_back(Color::Hex(rgb, 0.25f));
        shade.darkColors.push_back(Color::Hex(rgb, 0.97f).Shaded(0.7f));
    }
}

Polyline& AddRail(Node& parent, std::string name, Color color, float width) {
    auto& line = parent.AddChild(std::move(name), {anchor::left, anchor::right, anchor::center, {0, railY}})
                     .Add<Polyline>();
    line.color = color;
    line.width = width;
    return line;
}

/// The scale that items stand on, and the points of the view that they measure from.
struct Scale {
    // References only: the nodes must outlive their use here, while the Scale itself can be a
    // local of AddCrownTrack.
    Node &node, &center, &left;

    template <class Item>
    Item& Place(std::string name, int points, float y) const {
        // Anchored to the scale's left edge, so x is the distance from there. Passing points as x
        // directly would bypass the spacing that TrackPosition gives.
        const Vec2 position{static_cast<float>(TrackPosition(points)), y};
        Item& item = node.AddChild(std::move(name), At(anchor::left, position, {})).template Add<Item>();
        item.centerPoint = center;
        item.LeftPoint = left;
        return item;
    }
};

Crown& AddCrown(const Scale& scale, int threshold) {
    auto& crown = scale.Place<Crown>("Crown", threshold, crownY);
    // Added before CrownImage, so that the turning shine stays behind the crown.
    crown.RotateShine = crown.node.AddChild("RotateShine", At(anchor::center, {0, -10}, {380, 380}));
    AddImage(*crown.RotateShine, "Glow", Fill(), "Sprites/glow", theme::paleGold.WithAlpha(0.8f));
    AddImage(*crown.RotateShine, "Rays", Fill(), "Sprites/rays").node.Add<RotateScript>().Duration = 20;
    crown.CrownImage = AddImage(crown.node, "CrownImage", Centered({148, 148}), {});
    crown.minScale = 0.62f;
    crown.MaxScaleForDarkState = 0.66f;
    crown.minYpos = -50;
    return crown;
}

CrownScrollDot& AddDot(const Scale& scale, int points) {
    auto& dot = scale.Place<CrownScrollDot>("dot", points, railY);
    // A holder without size of its own: the disc and its label hang from it, so moving or scaling
    // it takes both along.
    dot.DotImageRT = dot.node.AddChild("DotImageRT", Centered({}));
    dot.DotImage = AddBox(*dot.DotImageRT, "DotImage", Centered({44, 44}), colors::white, Box::round);
    dot.CrownPointText = AddText(*dot.DotImageRT, "CrownPointText", At(anchor::center, {0, -58}, {120, 44}),
                                 "", LightText(theme::smallSize));
    return dot;
}

CrownPoint& AddMarker(const Scale& scale) {
    auto& marker = scale.Place<CrownPoint>("CrownPoint", 0, railY);
    Box& capsule = AddBox(marker.node, "DotImageRT", Centered({142, 60}), theme::gold, Box::round);
    capsule.edge = 5;
    marker.DotImageRT = capsule.node;
    AddImage(capsule.node, "Icon", At(anchor::left, {31, 0}, {52, 52}), "Sprites/crown_point");
    // The left margin of 56 leaves that end of the capsule to the icon.
    marker.CrownPointText = AddText(capsule.node, "CrownPointText", Fill({56, 10, 0, 0}), "0", {.size = 38});
    return marker;
}

}  // namespace

CrownScroller& AddCrownTrack(Node& parent, std::string name, const Placement& place) {
    Node& node = parent.AddChild(std::move(name), place);
    AddScenery(node);
    auto& track = node.Add<CrownScroller>();
    track.canvasGroup = node.AddChild("Track");
    track.canvasGroup->alpha = 0;
    // The rails are siblings of the scroll view, not part of its content, so scrolling doesn't
    // move them. The fill comes second and is wider, 10 against 6, so where it is drawn it covers
    // the rail.
    Polyline& rail = AddRail(*track.canvasGroup, "Rail", Color::Hex(0xB9BFD6), 6);
    Polyline& fill = AddRail(*track.canvasGroup, "FillImage", theme::gold, 10);

    track.view = track.canvasGroup->AddChild("CrownScrollView").Add<ScrollView>();
    track.view->vertical = false;
    Node& view = track.view->node;
    track.view->content =
        view.AddChild("ScrollContent", Centered({CrownScroller::scaleLength + 2 * runOut, crownTrackHeight}));
    // The content is 2 * 700 wider than scaleLength, and the margins of 700 take that off again,
    // so the scale is exactly scaleLength wide. The two measuring points belong to the view and
    // stay put while the content moves beneath them.
    const Scale scale{track.view->content->AddChild("Scale", Fill({runOut, runOut, 0, 0})),
                      view.AddChild("centerPoint", Centered({})),
                      view.AddChild("LeftPoint", At(anchor::left, {}, {}))};
    scale.node.cullsChildren = true;

    track.crownController = node.Add<CrownController>();
    for (const int threshold : crownThresholds)
        track.crownController->crowns.push_back(AddCrown(scale, threshold));
    auto& dots = node.Add<CrownScrollDotController>();
    dots.defaultColor = rail.color;
    dots.filledColor = fill.color;
    // Starts with a dot at 0. NextDotValue must return more than it is given, or the loop wouldn't
    // end.
    for (int points = 0; points <= maxCrownPoints; points = NextDotValue(points))
        dots.dots.push_back(AddDot(scale, points));
    track.crownScrollDotController = dots;
    // Comes after the crowns and dots, so the marker is drawn over them.
    track.crownPoint = AddMarker(scale);
    track.crownPoint->rail = rail;
    track.crownPoint->FillImage = fill;
    FrameOnCream(node);
    return track;
}

}  // namespace dizava
