/*
 * Carries a component from construction to removal. While it is being made, its wired fields enrol
 * with it through a static pointer. Afterwards changes of activity are turned into OnEnable and
 * OnDisable, and its sequences are handed to the engine under its name as owner.
 */
#include "engine/component.hpp"

#include "base/log.hpp"
#include "engine/engine.hpp"

namespace dizava {
namespace {

Sequence CallLater(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

Sequence CallRepeatedly(double firstAfter, double period, std::function<void()> action) {
    // Each due time is counted from the last due time, not from when the action ran, so delays do
    // not add up. With 1 and 2 the calls are due at 1, 3 and 5 s.
    for (double due = GameTime() + firstAfter;; due += period) {
        co_await Seconds(due - GameTime());
        Guarded(action);
    }
}

}  // namespace

Component* Component::making_ = nullptr;

Component::Component() : node(Node::Receiver()) {
    // Base classes are constructed before the members of a derived class, so the pointer is set by
    // the time those fields enrol.
    making_ = this;
}

// The list of wired fields is not copied, because the copy's own fields enrol anew.
Component::Component(const Component& other)
    : Referable(other), node(Node::Receiver()), enabled_(other.enabled_) {
    making_ = this;
}

void Component::Enrol(const WiredField& field) {
    if (making_) making_->wired_.push_back(&field);
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    ReportActivity();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node.IsActiveInScene() && IsAlive();
}

void Component::ReportActivity() {
    const bool running = started_ && !dying_ && IsActiveAndEnabled();
    // Called after any change that may matter; the callbacks run just when the outcome differs
    // from the last one.
    if (running == running_) return;
    running_ = running;
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Destroy() {
    // Setting dying_ first makes a nested Destroy harmless, and makes ReportActivity call
    // OnDisable, if the component was running, before OnDestroy.
    if (std::exchange(dying_, true)) return;
    ReportActivity();
    Guarded([this] { OnDestroy(); });
    Expire();
    node.Release(*this);
}

SequenceHandle Component::Run(Sequence sequence) {
    return Engine::Current().sequences.Run(*this, std::move(sequence));
}

SequenceHandle Component::After(double seconds, std::function<void()> action) {
    return Run(CallLater(seconds, std::move(action)));
}

SequenceHandle Component::Every(double firstAfter, double period, std::function<void()> action) {
    return Run(CallRepeatedly(firstAfter, period, std::move(action)));
}

void Component::StopAllSequences() {
    Engine::Current().sequences.StopAll(*this);
}

}  // namespace dizava
