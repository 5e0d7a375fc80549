#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/wake.hpp"

namespace dizava {

template <class T>
class Promise;
template <class T>
class Reply;

namespace detail {
struct Nothing {};

template <class T>
struct ReplyState {
    std::atomic<bool> claimed, ready;
    std::optional<std::conditional_t<std::is_void_v<T>, Nothing, T>> value;
    std::exception_ptr error;
    std::mutex followersMutex;
    std::vector<std::function<void(const Reply<T>&)>> followers;
};
}  // namespace detail

/// The answer to a request, which may come from any thread. A sequence gets it with `co_await`, on the main
/// thread; a failure is thrown there. Dropping a reply does not cancel its request.
template <class T = void>
class Reply {
public:
    bool IsReady() const { return state_->ready.load(std::memory_order_acquire); }

    /// Blocks until the answer is there, then gives it or throws its failure.
    T Get() const {
        state_->ready.wait(false, std::memory_order_acquire);
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }

    /// A reply that follows this one: `step` is given this reply once it is ready, on whichever thread
    /// answers, and what it throws is the new reply's failure.
    Reply<void> Then(std::function<void(const Reply&)> step) const;

private:
    friend class Promise<T>;
    explicit Reply(std::shared_ptr<detail::ReplyState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::ReplyState<T>> state_;
};

/// The answering end of a Reply. Copies share one answer, and the first one given holds.
template <class T = void>
class Promise {
public:
    Reply<T> GetReply() const { return Reply<T>(state_); }

    template <class... Value>
    void Resolve(Value&&... value) const {
        if (state_->claimed.exchange(true)) return;
        state_->value.emplace(std::forward<Value>(value)...);
        Publish();
    }

    void Reject(std::exception_ptr error) const {
        if (state_->claimed.exchange(true)) return;
        state_->error = std::move(error);
        Publish();
    }

    template <class Error>
        requires std::is_base_of_v<std::exception, Error>
    void Reject(const Error& error) const {
        Reject(std::make_exception_ptr(error));
    }

private:
    void Publish() const {
        std::unique_lock lock(state_->followersMutex);
        const auto state = state_;  // whoever sees the answer may destroy this promise
        const auto followers = std::exchange(state->followers, {});
        state->ready.store(true, std::memory_order_release);
        lock.unlock();
        state->ready.notify_all();
        WakeMainLoop();
        for (const auto& follower : followers) follower(Reply<T>(state));
    }

    std::shared_ptr<detail::ReplyState<T>> state_ = std::make_shared<detail::ReplyState<T>>();
};

template <class T>
Reply<void> Reply<T>::Then(std::function<void(const Reply&)> step) const {
    const Promise<> next;
    const auto follower = [next, step = std::move(step)](const Reply& answered) {
        try {
            step(answered);
            next.Resolve();
        } catch (const std::exception&) {
            next.Reject(std::current_exception());
        }
    };
    std::unique_lock lock(state_->followersMutex);
    if (IsReady()) {
        lock.unlock();
        follower(*this);
    } else {
        state_->followers.push_back(follower);
    }
    return next.GetReply();
}

}  // namespace dizava
