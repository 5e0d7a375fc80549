#pragma once

#include "engine/node.hpp"

/// Components that place their node's active children every frame while they are enabled.
namespace dizava {

/// Stacks the children from the top; each keeps its own height.
class VerticalLayout final : public Component {
public:
    float spacing = 0;
    Margins padding;
    /// Otherwise each child keeps its own width and x.
    bool stretchChildren = true;
    /// The node's height follows the stack.
    bool fitHeight = true;

    void BeginLayout() override;
    void EndLayout() override;
    void CopyTo(Node& target) const override { target.Add<VerticalLayout>(*this); }
};

/// Lines the children up from left to right, centred vertically; each keeps its own size.
class HorizontalLayout final : public Component {
public:
    float spacing = 0;
    /// 0 keeps the line to the left, 1 to the right.
    float align = 0.5f;

    void EndLayout() override;
    void CopyTo(Node& target) const override { target.Add<HorizontalLayout>(*this); }
};

/// Gives the children one size and fills rows of `columnCount`; the block is centred.
class GridLayout final : public Component {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columnCount = 1;
    /// The node's height follows the rows, with this much room above and below.
    std::optional<float> fitHeightMargin;

    void BeginLayout() override;
    void CopyTo(Node& target) const override { target.Add<GridLayout>(*this); }
};

/// Puts child k of N at StartAngle + k (MaxAngle - MinAngle) / N on a circle. It places them again only when
/// their number or a setting changes, so they can be moved in between.
class RadialLayout : public Component {
public:
    float fDistance = 100;
    float MinAngle = 0, MaxAngle = 360, StartAngle = 90;

    void CalculateRadial();

    void BeginLayout() override;
    void CopyTo(Node& target) const override { target.Add<RadialLayout>(*this); }

protected:
    /// Becomes each child's pivot and anchor.
    Vec2 childPivot = anchor::center;

private:
    struct Inputs {
        float distance, min, max, start;
        int children;
        Vec2 size;
        bool operator==(const Inputs&) const = default;
    };
    Inputs CurrentInputs() const;

    Inputs placedFor_{};
};

}  // namespace dizava
