#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "base/lifetime.hpp"
#include "base/reply.hpp"
#include "engine/due.hpp"

namespace dizava {

template <class T>
class Task;

namespace detail {

/// A started sequence together with the chain of sequences that it is waiting for.
struct Fiber final : Referable {
    ~Fiber() override;
    using Referable::Expire;
    /// False once it was stopped, or something that it runs on is gone.
    bool MayRun() const;
    void Park(std::coroutine_handle<> at, std::function<bool()> until, Due due);

    Ref<const Referable> owner;
    /// The objects whose member sequences are on the chain.
    std::vector<Ref<const Referable>> subjects;
    std::coroutine_handle<> root, leaf;
    std::function<bool()> resumeWhen;
    /// The earliest moment at which resumeWhen may hold, unless something else happens first.
    Due due;
    uint64_t parkedInFrame = 0;
};

struct PromiseBase {
    PromiseBase() = default;
    template <class First, class... Rest>
    explicit PromiseBase(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First*, const Referable*>) subject.emplace(&first);
    }

    struct Finisher : std::suspend_always {
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            return self.promise().Leave();
        }
    };
    std::suspend_always initial_suspend() noexcept { return {}; }
    Finisher final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    /// Each gives the coroutine to go on with.
    std::coroutine_handle<> Enter(Fiber& on, std::coroutine_handle<> self, std::coroutine_handle<> from);
    std::coroutine_handle<> Leave() noexcept;

    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller;
    std::optional<Ref<const Referable>> subject;
    std::exception_ptr error;
};

template <class T>
struct TaskPromise : PromiseBase {
    using PromiseBase::PromiseBase;
    Task<T> get_return_object() { return Task<T>(*this); }
    void return_value(T result) { value.emplace(std::move(result)); }
    std::optional<T> value;
};

template <>
struct TaskPromise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    Task<void> get_return_object();
    void return_void() {}
};

}  // namespace detail

/// A coroutine that runs over several frames. It begins when a component runs it or another one awaits it,
/// and its first step then runs at once. Stopping it also stops what it is awaiting; an exception passes to
/// the awaiter.
///
/// Take parameters by value, hold scene objects in Refs across a wait, and never make a capturing lambda one.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;

    explicit Task(promise_type& promise) : handle_(Handle::from_promise(promise)) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) {
        return handle_.promise().Enter(*caller.promise().fiber, handle_, caller);
    }
    T await_resume() {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
        if constexpr (!std::is_void_v<T>) return std::move(*handle_.promise().value);
    }

private:
    friend class Sequences;
    using Handle = std::coroutine_handle<promise_type>;
    Handle handle_;
};

using Sequence = Task<>;

inline Sequence detail::TaskPromise<void>::get_return_object() {
    return Sequence(*this);
}

/// Waits until `condition` holds, looking once a frame; does not wait when it holds already.
///
/// When nothing moves, frames come only for input, for answers from other threads, after a frame in which
/// something happened, and when something is due. `due` says when the condition may hold without any of
/// those: by default in any frame, so that frames keep coming while it is awaited.
class [[nodiscard]] Until {
public:
    explicit Until(std::function<bool()> condition, Due due = Due::Now())
        : condition_(std::move(condition)), due_(due) {}

    bool await_ready() const { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> self) {
        detail::Fiber& fiber = *self.promise().fiber;
        if (fiber.MayRun() && condition_()) return false;
        fiber.Park(self, std::move(condition_), due_);
        return true;
    }
    void await_resume() const {}

private:
    std::function<bool()> condition_;
    Due due_;
};

Until NextFrame();
/// Game time, which stands still while the game is paused. Lasts at least a frame.
Until Seconds(double seconds);
/// Time on the device's clock. Lasts at least a frame.
Until RealSeconds(double seconds);

/// Like Until, but lasts at least a frame.
Until NextFrameWhen(std::function<bool()> condition, Due due = Due::Now());

/// Even an answer that is there already comes in the next frame, so a run does not depend on how fast it was.
template <class T>
auto operator co_await(Reply<T> reply) {
    struct Awaiter : Until {
        Reply<T> reply;
        T await_resume() const { return reply.Get(); }
    };
    // An answer wakes the loop, whichever thread gives it.
    return Awaiter{NextFrameWhen([reply] { return reply.IsReady(); }, Due::Never()), reply};
}

/// A sequence that was started. Awaiting it waits until it has ended or was stopped.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(detail::Fiber& fiber) : fiber_(fiber) {}

    bool IsRunning() const { return fiber_ && fiber_->MayRun(); }
    void Stop() const {
        if (fiber_) fiber_->Expire();
    }
    /// A sequence ends in a frame in which it runs or is stopped, and the next frame follows.
    Until operator co_await() const {
        return Until([*this] { return !IsRunning(); }, Due::Never());
    }

private:
    Ref<detail::Fiber> fiber_;
};

/// The scheduler of all started sequences.
class Sequences {
public:
    SequenceHandle Run(const Referable& owner, Sequence sequence);
    void StopAll(const Referable& owner);
    /// Resumes those whose wait is over.
    void Step();
    /// Frees those that have ended. Not to be called from inside one. Gives whether there were any.
    bool Sweep();
    /// Whether one was started or resumed since the last call.
    bool TakeProgress() { return std::exchange(progressed_, false); }
    bool Progressed() const { return progressed_; }
    /// The earliest moment at which a waiting one may go on by itself.
    Due NextDue() const;

private:
    std::vector<std::unique_ptr<detail::Fiber>> fibers_;
    bool progressed_ = false;
};

}  // namespace dizava
