/*
 * Items derive their look from where they are in the view, so moving the strip is enough to
 * animate them: each frame they measure their offset from the middle and set scale, height or arc
 * from it. The points themselves come from the season's state at set-up, and later from whoever
 * moves the marker. Dots get their values once, in list order, and those on thresholds are kept
 * apart so that their numbers can be shown and hidden during a count.
 */
#include "competition/crown_track_items.hpp"

#include "competition/tournament_season_controller.hpp"
#include "engine/text.hpp"
#include "gameplay/shortcuts.hpp"

namespace dizava {

float TrackItem::Offset() const {
    const float center = centerPoint->WorldPosition().x;
    const float halfWidth = center - LeftPoint->WorldPosition().x;
    // A view without width would divide by zero; 1 puts the item at the edge instead.
    return halfWidth > 0 ? (node.WorldPosition().x - center) / halfWidth : 1;
}

void Crown::Init(Sprite sprite) {
    CrownImage->sprite = std::move(sprite);
    RotateShine->alpha = 0;
    ApplyState();
}

void Crown::Update() {
    // Beyond either edge a crown keeps its edge look. With the default values it is centred up to
    // about t = 0.42, where the scale is 0.9, and dark from about 0.79, where it is 0.55.
    const float t = std::min(std::abs(Offset()), 1.f);
    const float scale = Lerp(1.3f, minScale, t);
    CrownImage->node.SetScale(scale);
    CrownImage->node.anchoredPosition = {0, minYpos * t};

    const CrownState state = scale <= MaxScaleForDarkState     ? CrownState::Dark
                             : scale >= MinScaleForCenterState ? CrownState::Center
                                                               : CrownState::Normal;
    // Stores the state and goes on only if it changed, or the sound and fade would start anew each
    // frame. None matches no computed state, so the first update always applies one.
    if (std::exchange(curCrownState, state) == state) return;
    ApplyState();
    if (state == CrownState::Center) Sounds().PlaySoundFx("click5");
}

void Crown::ApplyState() {
    CrownImage->color = Color::Grey(curCrownState == CrownState::Dark ? 0.5f : 1);
    // Two fades running at once would pull the alpha in different directions.
    shineFade_.Cancel();
    shineFade_ = FadeTo(*RotateShine, curCrownState == CrownState::Center ? 1 : 0, 0.25f);
}

void CrownController::InitCrowns() {
    for (size_t i = 0; i < crowns.size(); ++i) crowns[i]->Init(Sprites.at(i));
}

Ref<Crown> CrownController::GetFocusedCrown() const {
    const int index = CrownIndexOf(Seasons().crownPoint);
    return index < 0 ? nullptr : crowns.at(index);
}

void CrownController::AnimateFocusedCrown() {
    // The image's own scale is set by its place every frame.
    if (const Ref<Crown> crown = GetFocusedCrown()) Pulse(crown->node, 1.1f, 0.25f).Delay(0.5f);
}

void CrownPoint::SetCrownPoint() {
    CrownPointText->text = Markup(std::to_string(crownPoint));
    node.anchoredPosition.x = static_cast<float>(TrackPosition(crownPoint));
}

void CrownPoint::SetCrownPoint(int value) {
    crownPoint = value;
    SetCrownPoint();
}

void CrownPoint::Update() {
    ArcItem::Update();
    TraceArc(*rail, 1);
    // The clamp leaves the bar without length when the marker is left of the view, and full when
    // it is to the right.
    TraceArc(*FillImage, std::clamp(Offset(), -1.f, 1.f));
}

void CrownPoint::TraceArc(Polyline& line, float endOffset) const {
    constexpr int segments = 16;
    const float halfWidth = line.node.Size().x / 2;
    line.points.clear();
    for (int i = 0; i <= segments; ++i) {
        // Points are spread evenly from the left edge to `endOffset`, both included, hence 17 for
        // 16 segments. They use the same height formula as the marker, so line and marker stay on
        // one curve.
        const float offset = Lerp(-1.f, endOffset, static_cast<float>(i) / segments);
        line.points.push_back({offset * halfWidth, HeightAt(offset)});
    }
}

void CrownScrollDotController::Init() {
    Bigdots.clear();
    const int total = Seasons().crownPoint;
    int value = 0, number = 0;
    for (const Ref<CrownScrollDot>& dot : dots) {
        // ThresholdReached(0) is 0, so without the first test the dot at 0 would pass for a
        // crown's.
        const bool big = value > 0 && ThresholdReached(value) == value;
        if (big) Bigdots.push_back(dot);
        dot->node.name = fmt::format("dot_{}", ++number);
        dot->Point = value;
        // The marker stands on this dot, so the dot is scaled away.
        dot->node.SetScale(value == total ? 0 : 1);
        dot->DotImage->node.SetScale(big ? 1 : 0.4f);
        dot->DotImage->color = dot->CrownPointText->color = total < value ? defaultColor : filledColor;
        dot->CrownPointText->text = Markup(std::to_string(value));
        dot->CrownPointText->node.SetActive(big);
        value = NextDotValue(value);
    }
}

Ref<CrownScrollDot> CrownScrollDotController::GetCrownScrollDotByPoint(int point) const {
    const auto dot = std::ranges::find(Bigdots, point, [](const auto& big) { return big->Point; });
    return dot == Bigdots.end() ? nullptr : *dot;
}

void CrownScrollDotController::ShowScrollDotText(int point) {
    const Ref<CrownScrollDot> dot = GetCrownScrollDotByPoint(point);
    if (!dot) return;
    // Init may have scaled this dot to 0, when it was the one under the marker.
    dot->node.SetScale(1);
    dot->CrownPointText->node.SetActive(true);
}

void CrownScrollDotController::HideScrollDotText(int point) {
    if (const auto dot = GetCrownScrollDotByPoint(point)) dot->CrownPointText->node.SetActive(false);
}

}  // namespace dizava
