#pragma once

#include "engine/easing.hpp"
#include "engine/node.hpp"

namespace dizava {

namespace detail {
struct TweenState;
}

/// A change over time that belongs to a node and ends with it. It starts from the value found when its delay
/// is over. The setters chain; awaiting a tween waits until it has ended or was cancelled.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    /// `apply` gets the eased progress from 0 to 1.
    Tween(Node& node, float seconds, std::function<void(float)> apply);

    Tween With(Ease ease) const;
    Tween Delay(float seconds) const;
    /// There and back again, `times` over.
    Tween PingPong(int times = forever) const;
    /// From the start again, `times` runs in all.
    Tween Loop(int times = forever) const;
    Tween OnStart(std::function<void()> action) const;
    /// Not called for a cancelled tween.
    Tween OnComplete(std::function<void()> action) const;

    bool IsRunning() const;
    void Cancel() const;
    Until operator co_await() const;

private:
    template <class Change>
    Tween Changed(Change change) const;

    Ref<detail::TweenState> state_;
};

/// Cancels the tweens of this node, not those of its children.
void CancelTweens(const Node& node);

Tween TweenValue(Node& node, float from, float to, float seconds, std::function<void(float)> apply);

Tween ScaleTo(Node& node, float scale, float seconds);
Tween ScaleXTo(Node& node, float scale, float seconds);
Tween ScaleYTo(Node& node, float scale, float seconds);
/// From scale 1 to `peak` in `seconds` and back in as many.
Tween Pulse(Node& node, float peak, float seconds);
Tween ResizeTo(Node& node, Vec2 size, float seconds);

/// These three move the anchored position.
Tween MoveTo(Node& node, Vec2 position, float seconds);
Tween MoveXTo(Node& node, float x, float seconds);
Tween MoveYTo(Node& node, float y, float seconds);
Tween MoveToWorld(Node& node, Vec2 position, float seconds);

struct Bezier {
    Vec2 start, nearStart, nearEnd, end;

    Vec2 At(float t) const;
};
/// The path is in world positions.
Tween MoveAlong(Node& node, const Bezier& path, float seconds);

void DestroyAfter(Node& node, float seconds);

Tween RotateBy(Node& node, Rotation degrees, float seconds);

/// Fades the node with everything inside.
Tween FadeTo(Node& node, float alpha, float seconds);
/// These two change the colour of one image or text, and belong to its node.
Tween FadeTo(Graphic& graphic, float alpha, float seconds);
Tween ColorTo(Graphic& graphic, Color color, float seconds);

/// The scheduler of all tweens.
class Tweens {
public:
    Tweens();
    ~Tweens();

    void Step();
    /// Gives the tweens made since Step their first value.
    void BeginNew();
    /// Gives whether one had ended.
    bool Sweep();
    bool AnyRunning() const;

private:
    friend class Tween;
    friend void CancelTweens(const Node& node);

    std::vector<std::unique_ptr<detail::TweenState>> states_;
    size_t stepped_ = 0;
};

}  // namespace dizava
