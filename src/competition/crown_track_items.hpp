#pragma once

#include "engine/image.hpp"
#include "engine/tween.hpp"

/// What lies on the crown track. Items are raised near the middle of the view, as on a wheel.
namespace dizava {

class Text;

class TrackItem : public Component {
public:
    /// The middle and the left edge of the view.
    Wired<Ref<Node>> centerPoint{"centerPoint"};
    Wired<Ref<Node>> LeftPoint{"LeftPoint"};

protected:
    /// -1 at the left edge of the view, 0 in the middle and 1 at the right edge; not clamped.
    float Offset() const;
};

enum class CrownState { None = 0, Normal = 1, Center = 2, Dark = 3 };

class Crown final : public TrackItem {
public:
    CrownState curCrownState = CrownState::None;
    Wired<Ref<Image>> CrownImage{"CrownImage"};
    /// Holds both shines.
    Wired<Ref<Node>> RotateShine{"RotateShine"};
    float minScale = 0.35f, minYpos = -30;
    float MaxScaleForDarkState = 0.55f, MinScaleForCenterState = 0.9f;

    void Init(Sprite sprite);
    void Update() override;

private:
    void ApplyState();

    Tween shineFade_;
};

class CrownController final : public Component {
public:
    Wired<std::vector<Ref<Crown>>> crowns{"crowns"};
    std::vector<Sprite> Sprites;

    void InitCrowns();
    /// The crown of the player's total, if it has one.
    Ref<Crown> GetFocusedCrown() const;
    void AnimateFocusedCrown();
};

/// An item that follows the track's arc.
class ArcItem : public TrackItem {
public:
    float minYposForDots = -30;
    Wired<Ref<Node>> DotImageRT{"DotImageRT"};
    Wired<Ref<Text>> CrownPointText{"CrownPointText"};

    void Update() override { DotImageRT->anchoredPosition.y = HeightAt(Offset()); }

protected:
    float HeightAt(float offset) const { return std::min(offset * offset, 1.f) * minYposForDots; }
};

/// The marker of the player's points, and the bar that is filled up to it.
class CrownPoint final : public ArcItem {
public:
    int crownPoint = 0;
    /// Both span the view.
    Wired<Ref<Polyline>> rail{"rail"};
    Wired<Ref<Polyline>> FillImage{"FillImage"};

    void SetCrownPoint();
    void SetCrownPoint(int value);
    void Update() override;

private:
    void TraceArc(Polyline& line, float endOffset) const;
};

class CrownScrollDot final : public ArcItem {
public:
    int Point = 0;
    Wired<Ref<Graphic>> DotImage{"DotImage"};
};

class CrownScrollDotController final : public Component {
public:
    Wired<std::vector<Ref<CrownScrollDot>>> dots{"dots"};
    Color defaultColor, filledColor;

    void Init();
    /// Only the dots of crown thresholds count, here and below.
    Ref<CrownScrollDot> GetCrownScrollDotByPoint(int point) const;
    void ShowScrollDotText(int point);
    void HideScrollDotText(int point);

private:
    std::vector<Ref<CrownScrollDot>> Bigdots;
};

}  // namespace dizava
