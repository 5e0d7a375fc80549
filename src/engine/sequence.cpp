/*
 * Runs coroutines as fibers, each a chain of sequences awaiting one another. Run starts one at
 * once; a wait parks it with a condition, and Step resumes the innermost coroutine when that
 * condition holds. Enter and Leave pass control down and up the chain. Stopping merely expires a
 * fiber and Sweep destroys it later, so a sequence can be stopped from within itself.
 */
#include "engine/sequence.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "engine/engine.hpp"

namespace dizava {
namespace detail {

// Destroys the outermost frame; the Tasks living in it destroy the frames they own in turn.
Fiber::~Fiber() {
    if (root) root.destroy();
}

bool Fiber::MayRun() const {
    return IsAlive() && owner && std::ranges::all_of(subjects, [](const auto& ref) { return bool(ref); });
}

void Fiber::Park(std::coroutine_handle<> at, std::function<bool()> until, Due wakeAt) {
    leaf = at;
    resumeWhen = std::move(until);
    due = wakeAt;
    parkedInFrame = FrameCount();
}

std::coroutine_handle<> PromiseBase::Enter(Fiber& on, std::coroutine_handle<> self,
                                           std::coroutine_handle<> from) {
    fiber = &on;
    caller = from;
    if (subject) on.subjects.push_back(*subject);
    return on.MayRun() ? self : std::noop_coroutine();
}

std::coroutine_handle<> PromiseBase::Leave() noexcept {
    // Popped before the check below, so that losing the finished sequence's object does not stop
    // its caller.
    if (subject) fiber->subjects.pop_back();
    if (caller && fiber->MayRun()) return caller;
    // With a caller to go on, the error waits for its await_resume. Otherwise it ends here, as
    // nothing may escape a noexcept function.
    if (error) Guarded([this] { std::rethrow_exception(error); });
    fiber->Expire();
    return std::noop_coroutine();
}

}  // namespace detail

Until NextFrameWhen(std::function<bool()> condition, Due due) {
    // The frame test fails in the frame of creation, so Until's immediate look cannot end the
    // wait.
    return Until([frame = FrameCount(),
                  condition = std::move(condition)] { return FrameCount() > frame && condition(); },
                 due);
}

Until NextFrame() {
    return Seconds(0);
}

Until Seconds(double seconds) {
    const double end = GameTime() + seconds - timeTolerance;
    return Until([frame = FrameCount(), end] { return FrameCount() > frame && GameTime() >= end; },
                 Due::AtGameTime(end));
}

Until RealSeconds(double seconds) {
    const double end = RealTime() + seconds - timeTolerance;
    return Until([frame = FrameCount(), end] { return FrameCount() > frame && RealTime() >= end; },
                 Due::AtRealTime(end));
}

SequenceHandle Sequences::Run(const Referable& owner, Sequence sequence) {
    detail::Fiber& fiber = *fibers_.emplace_back(std::make_unique<detail::Fiber>());
    const SequenceHandle handle(fiber);
    // Takes the frame over from the Task, whose destructor would otherwise destroy it as well.
    const auto coroutine = std::exchange(sequence.handle_, {});
    fiber.owner = owner;
    fiber.root = coroutine;
    progressed_ = true;
    coroutine.promise().Enter(fiber, coroutine, {}).resume();
    return handle;
}

void Sequences::StopAll(const Referable& owner) {
    for (const auto& fiber : fibers_) {
        if (fiber->owner.Get() == &owner) fiber->Expire();
    }
}

void Sequences::Step() {
    // Goes by index up to a count fixed beforehand, since a resumed sequence may start others and
    // make the list reallocate.
    for (size_t i = 0, count = fibers_.size(); i < count; ++i) {
        detail::Fiber& fiber = *fibers_[i];
        if (!fiber.MayRun() || fiber.parkedInFrame == FrameCount()) continue;
        bool due = false;
        if (!Guarded([&] { due = fiber.resumeWhen(); })) fiber.Expire();
        // The condition itself may have stopped the fiber, so it is checked again.
        if (!due || !fiber.MayRun()) continue;
        progressed_ = true;
        fiber.leaf.resume();
    }
}

Due Sequences::NextDue() const {
    Due due = Due::Never();
    for (const auto& fiber : fibers_) {
        if (fiber->MayRun()) due |= fiber->due;
    }
    return due;
}

bool Sequences::Sweep() {
    // Freed only after the list is whole again, since a sequence's locals may start others as they go.
    std::vector<std::unique_ptr<detail::Fiber>> ended;
    for (auto& fiber : fibers_) {
        if (!fiber->MayRun()) ended.push_back(std::move(fiber));
    }
    if (!ended.empty()) std::erase(fibers_, nullptr);
    return !ended.empty();
}

}  // namespace dizava
