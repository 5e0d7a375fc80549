/*
 * Places children in the two passes that Node::UpdateLayout runs: BeginLayout before the children
 * lay themselves out, EndLayout after. Widths are handed down in the first, and stacks that depend
 * on child sizes are added up in the second. The grid dictates its cell size and the circle needs
 * no sizes from its children, so both finish in the first.
 */
#include "engine/layouts.hpp"

namespace dizava {
namespace {

template <class Visit>
void ForActiveChildren(const Node& node, Visit visit) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActive() && !node.Child(i).ignoresLayout) visit(node.Child(i));
    }
}

}  // namespace

void VerticalLayout::BeginLayout() {
    node.cullsChildren = true;
    const float width = padding.left + padding.right;
    ForActiveChildren(node, [&](Node& child) {
        child.anchorMin.y = child.anchorMax.y = 1;
        if (!stretchChildren) return;
        child.anchorMin.x = 0;
        child.anchorMax.x = 1;
        child.sizeDelta.x = -width;
        // With padding 10 left and 30 right in a node 200 wide, the child is 160 wide; at pivot
        // 0.5 its x is 10 - 20 = -10, so it spans 10 to 170.
        child.anchoredPosition.x = padding.left - width * child.pivot.x;
    });
}

void VerticalLayout::EndLayout() {
    float depth = padding.top;
    float gap = 0;
    ForActiveChildren(node, [&](Node& child) {
        // The first child adds no gap and later ones add `spacing`.
        depth += std::exchange(gap, spacing);
        child.anchoredPosition.y = -depth - child.sizeDelta.y * (1 - child.pivot.y);
        depth += child.sizeDelta.y;
    });
    if (fitHeight) node.SetSize({node.Size().x, depth + padding.bottom});
}

void HorizontalLayout::EndLayout() {
    // Starts one spacing short to cancel the one added after the last child.
    float width = -spacing;
    ForActiveChildren(node, [&](const Node& child) { width += child.Size().x + spacing; });
    float x = (node.Size().x - width) * align;
    ForActiveChildren(node, [&](Node& child) {
        const Vec2 size = child.Size();
        child.Place(At(anchor::left, {x + size.x / 2, 0}, size));
        x += size.x + spacing;
    });
}

void GridLayout::BeginLayout() {
    node.cullsChildren = true;
    int count = 0;
    ForActiveChildren(node, [&](const Node&) { ++count; });
    const int columns = std::max(columnCount, 1);
    // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 pitch = cellSize + spacing;
    if (fitHeightMargin)
        node.SetSize({node.Size().x, std::max(rows * pitch.y - spacing.y, 0.f) + 2 * *fitHeightMargin});

    int index = 0;
    ForActiveChildren(node, [&](Node& child) {
        const int row = index / columns;
        // Counts cells from the centre, y upwards: with 3 columns and 3 rows, index 0 is at (-1,
        // 1).
        const Vec2 steps{index % columns - (columns - 1) / 2.f, (rows - 1) / 2.f - row};
        child.Place(At(anchor::center, steps * pitch, cellSize));
        ++index;
    });
}

RadialLayout::Inputs RadialLayout::CurrentInputs() const {
    return {fDistance, MinAngle, MaxAngle, StartAngle, node.ChildCount(), node.Size()};
}

void RadialLayout::CalculateRadial() {
    placedFor_ = CurrentInputs();
    for (int k = 0; k < node.ChildCount(); ++k) {
        Node& child = node.Child(k);
        // Must come first, because SetLocalPosition corrects anchoredPosition by the distance from
        // where these anchors put the child.
        child.anchorMin = child.anchorMax = child.pivot = childPivot;
        child.SetLocalPosition(UnitVector(StartAngle + k * (MaxAngle - MinAngle) / node.ChildCount()) *
                               fDistance);
    }
}

void RadialLayout::BeginLayout() {
    if (CurrentInputs() != placedFor_) CalculateRadial();
}

}  // namespace dizava
