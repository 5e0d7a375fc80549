/*
 * Runs timed changes on nodes. Making a Tween adds a state to the engine's scheduler, which owns
 * it; the handle only refers to it, and the setters change that shared state. Step advances the
 * states by game time, BeginNew does the same for those added since, and Sweep removes the ended
 * ones. Most of the functions that make tweens only supply a way to read the start value and to
 * write the current one.
 */
#include "engine/tween.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "engine/engine.hpp"
#include "engine/graphic.hpp"

namespace dizava {

// Expire ends a tween at once, but the object stays with the scheduler until Sweep, so a callback
// may cancel the very tween that is calling it.
struct detail::TweenState final : Referable {
    using Referable::Expire;
    bool IsRunning() const { return IsAlive() && node; }

    void Advance() {
        const double elapsed = GameTime() - startTime;
        // Delay moves startTime into the future, so a negative elapsed time means that the tween
        // is still waiting.
        if (!IsRunning() || elapsed < -timeTolerance) return;
        // The exchange empties onStart before the call, so it runs once. It may cancel the tween
        // or end the node, hence the second check.
        if (onStart) std::exchange(onStart, {})();
        if (!IsRunning()) return;

        // A tween of 0 seconds is never endless: it finishes in the next line, which also keeps
        // the division below from dividing by 0.
        const bool endless = legs == Tween::forever && seconds > 0;
        if (!endless && elapsed + timeTolerance >= static_cast<double>(seconds) * legs) return Finish();
        // Counted in legs. With 0.5 seconds a leg, 0.8 seconds in gives 1.6: leg 1, t 0.6. When
        // the tween returns, odd legs run backwards, so the ease gets 0.4.
        const double position = std::max(elapsed, 0.0) / seconds;
        const auto leg = static_cast<int64_t>(position);
        const auto t = static_cast<float>(position - static_cast<double>(leg));
        apply(Eased(ease, returns && leg % 2 == 1 ? 1 - t : t));
    }

    void Finish() {
        // The end value is applied without the ease, so the tween lands on it exactly however the
        // last frame fell.
        apply(returns ? 0 : 1);
        // This is read before Expire, after which IsRunning is false in any case. It catches an
        // `apply` that cancelled the tween or ended its node.
        const bool cancelled = !IsRunning();
        Expire();
        if (onComplete && !cancelled) onComplete();
    }

    Ref<Node> node;
    float seconds = 0;
    double startTime = 0;
    Ease ease = Ease::Linear;
    int legs = 1;
    bool returns = false;
    std::function<void(float)> apply;
    std::function<void()> onStart, onComplete;
};

namespace {

/// A tween from whatever `read` gives at its first step.
template <class Value, class Read, class Write>
Tween Towards(Node& node, Value to, float seconds, Read read, Write write) {
    return {node, seconds, [=, from = std::optional<Value>()](float t) mutable {
                // `from` is kept after the first step, so every leg of a loop starts from the same
                // value and not from where the last one ended.
                if (!from) from = read();
                write(Lerp(*from, to, t));
            }};
}

/// `field` lies in `node`, which the tween does not outlive.
template <class Value>
Tween FieldTo(Node& node, Value& field, Value to, float seconds) {
    return Towards(node, to, seconds, [&field] { return field; }, [&field](Value value) { field = value; });
}

void AdvanceGuarded(detail::TweenState& state) {
    // A tween whose step is reported as failed is ended, so it does not fail again each frame.
    if (!Guarded([&] { state.Advance(); })) state.Expire();
}

}  // namespace

Tween::Tween(Node& node, float seconds, std::function<void(float)> apply) {
    auto& state = *Engine::Current().tweens.states_.emplace_back(std::make_unique<detail::TweenState>());
    state.node = node;
    state.seconds = std::max(seconds, 0.f);
    // Delays count from here, the making of the tween, and several of them add up.
    state.startTime = GameTime();
    state.apply = std::move(apply);
    state_ = state;
}

template <class Change>
Tween Tween::Changed(Change change) const {
    // On an empty handle the setters do nothing, so a chain needs no check.
    if (state_) change(*state_);
    return *this;
}

Tween Tween::With(Ease ease) const {
    return Changed([&](auto& state) { state.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
    return Changed([&](auto& state) { state.startTime += seconds; });
}

Tween Tween::PingPong(int times) const {
    // There and back are two legs, so PingPong(1) over 0.35 seconds takes 0.7. `forever` is passed
    // on as it is, since its double, -2, would not count as endless.
    return Loop(times == forever ? forever : 2 * times).Changed([](auto& state) { state.returns = true; });
}

Tween Tween::Loop(int times) const {
    return Changed([&](auto& state) { state.legs = times; });
}

Tween Tween::OnStart(std::function<void()> action) const {
    return Changed([&](auto& state) { state.onStart = std::move(action); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return Changed([&](auto& state) { state.onComplete = std::move(action); });
}

bool Tween::IsRunning() const {
    return state_ && state_->IsRunning();
}

void Tween::Cancel() const {
    if (state_) state_->Expire();
}

Until Tween::operator co_await() const {
    // While it runs, frames come; it ends in one, and the next frame follows.
    return Until([*this] { return !IsRunning(); }, Due::Never());
}

void CancelTweens(const Node& node) {
    for (const auto& state : Engine::Current().tweens.states_) {
        // The states are only marked, not erased, so this may be called from a callback while
        // BeginNew walks the list.
        if (state->node.Get() == &node) state->Expire();
    }
}

Tween TweenValue(Node& node, float from, float to, float seconds, std::function<void(float)> apply) {
    return {node, seconds, [from, to, apply = std::move(apply)](float t) { apply(Lerp(from, to, t)); }};
}

Tween ScaleTo(Node& node, float scale, float seconds) {
    return FieldTo(node, node.scale, {scale, scale}, seconds);
}

Tween ScaleXTo(Node& node, float scale, float seconds) {
    return FieldTo(node, node.scale.x, scale, seconds);
}

Tween ScaleYTo(Node& node, float scale, float seconds) {
    return FieldTo(node, node.scale.y, scale, seconds);
}

Tween Pulse(Node& node, float peak, float seconds) {
    // It starts from 1 whatever scale the node has, and ends at exactly 1.
    return TweenValue(node, 1, peak, seconds, [&node](float scale) { node.SetScale(scale); }).PingPong(1);
}

Tween ResizeTo(Node& node, Vec2 size, float seconds) {
    return Towards(
        node, size, seconds, [&node] { return node.Size(); }, [&node](Vec2 now) { node.SetSize(now); });
}

Tween MoveTo(Node& node, Vec2 position, float seconds) {
    return FieldTo(node, node.anchoredPosition, position, seconds);
}

Tween MoveXTo(Node& node, float x, float seconds) {
    return FieldTo(node, node.anchoredPosition.x, x, seconds);
}

Tween MoveYTo(Node& node, float y, float seconds) {
    return FieldTo(node, node.anchoredPosition.y, y, seconds);
}

Tween MoveToWorld(Node& node, Vec2 position, float seconds) {
    return Towards(
        node, position, seconds, [&node] { return node.WorldPosition(); },
        [&node](Vec2 now) { node.SetWorldPosition(now); });
}

Vec2 Bezier::At(float t) const {
    // Repeated interpolation between the four points; `middle` is shared by both halves of the
    // second round. For 0, 0, 1, 1 at t 0.5 that round gives 0.25 and 0.75, and the result is 0.5.
    const Vec2 middle = Lerp(nearStart, nearEnd, t);
    return Lerp(Lerp(Lerp(start, nearStart, t), middle, t), Lerp(middle, Lerp(nearEnd, end, t), t), t);
}

Tween MoveAlong(Node& node, const Bezier& path, float seconds) {
    return {node, seconds, [&node, path](float t) { node.SetWorldPosition(path.At(t)); }};
}

void DestroyAfter(Node& node, float seconds) {
    // The tween serves as a timer. It ends with its node, so the reference is not used after the
    // node has gone; CancelTweens on the node calls the destruction off as well.
    Tween(node, seconds, [](float) {}).OnComplete([&node] { node.Destroy(); });
}

Tween RotateBy(Node& node, Rotation degrees, float seconds) {
    return {node, seconds, [&node, degrees, from = std::optional<Rotation>()](float t) mutable {
                if (!from) from = node.rotation;
                // Each step is reckoned from the first rotation, so nothing adds up between
                // frames, and 360 degrees makes a full turn.
                node.rotation = {from->x + degrees.x * t, from->y + degrees.y * t, from->z + degrees.z * t};
            }};
}

Tween FadeTo(Node& node, float alpha, float seconds) {
    return FieldTo(node, node.alpha, alpha, seconds);
}

Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
    const Ref<Graphic> target = graphic;
    return Towards(
        graphic.node, alpha, seconds, [target] { return target->color.a; },
        [target](float now) { target->color.a = now; });
}

Tween ColorTo(Graphic& graphic, Color color, float seconds) {
    const Ref<Graphic> target = graphic;
    return Towards(
        graphic.node, color, seconds, [target] { return target->color; },
        [target](Color now) { target->color = now; });
}

Tweens::Tweens() = default;

Tweens::~Tweens() = default;

void Tweens::Step() {
    stepped_ = 0;
    BeginNew();
}

void Tweens::BeginNew() {
    // The count is taken before the loop, so tweens made by callbacks wait for the next call. If
    // one of 3 makes a fourth, Step stops at 3 and BeginNew advances only the fourth. The list may
    // grow meanwhile, as the states themselves do not move.
    for (const size_t count = states_.size(); stepped_ < count; ++stepped_)
        AdvanceGuarded(*states_[stepped_]);
}

bool Tweens::Sweep() {
    // Erasing shifts the indices that `stepped_` counts, so this must not come between Step and
    // BeginNew or inside either.
    return std::erase_if(states_, [](const auto& state) { return !state->IsRunning(); }) > 0;
}

bool Tweens::AnyRunning() const {
    return std::ranges::any_of(states_, [](const auto& state) { return state->IsRunning(); });
}

}  // namespace dizava
