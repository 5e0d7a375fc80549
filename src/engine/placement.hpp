#pragma once

#include "base/geometry.hpp"

namespace dizava {

/// Points of a rectangle, as fractions of its size.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace anchor

struct Margins {
    float left = 0, right = 0, top = 0, bottom = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
};

/// Where a node lies in its parent. The default fills the parent.
struct Placement {
    /// The part of the parent that the node stretches with.
    Vec2 anchorMin{0, 0}, anchorMax{1, 1};
    /// The point of the node that is positioned, and that it scales and turns about.
    Vec2 pivot = anchor::center;
    /// From the anchors to the pivot.
    Vec2 anchoredPosition;
    /// The size beyond what the anchors span; with both anchors at one point, the size itself.
    Vec2 sizeDelta;
};

/// A fixed size whose centre (or `pivot`) lies `offset` from a point of the parent.
constexpr Placement At(Vec2 anchorPoint, Vec2 offset, Vec2 size, Vec2 pivot = anchor::center) {
    return {anchorPoint, anchorPoint, pivot, offset, size};
}

constexpr Placement Centered(Vec2 size) {
    return At(anchor::center, {}, size);
}

constexpr Placement Fill(Margins margins = {}) {
    return {.anchoredPosition = Vec2{margins.left - margins.right, margins.bottom - margins.top} / 2,
            .sizeDelta = {-margins.left - margins.right, -margins.top - margins.bottom}};
}

/// As wide as the parent less `side` at each end, with its upper edge `gap` below the parent's.
constexpr Placement FromTop(float gap, float height, float side = 0) {
    return {anchor::topLeft, anchor::topRight, anchor::center, {0, -gap - height / 2}, {-2 * side, height}};
}

/// As wide as the parent less `side` at each end, with its lower edge `gap` above the parent's.
constexpr Placement FromBottom(float gap, float height, float side = 0) {
    return {
        anchor::bottomLeft, anchor::bottomRight, anchor::center, {0, gap + height / 2}, {-2 * side, height}};
}

}  // namespace dizava
