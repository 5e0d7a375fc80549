#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace dizava::tools {

struct NextFrame {};

/// A job that spans frames. `co_yield NextFrame{}` waits one frame; `co_yield OtherJob()` runs that job to
/// its end. Nothing runs before the first `Advance`, so a job takes its arguments by value.
class [[nodiscard]] Steps {
public:
    struct promise_type {
        promise_type() {}
        Steps get_return_object() { return Steps(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(NextFrame) { return {}; }
        std::suspend_always yield_value(Steps job) {
            awaited = std::make_unique<Steps>(std::move(job));
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::unique_ptr<Steps> awaited;
        std::exception_ptr error;
    };

    Steps(Steps&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Steps() {
        if (handle_) handle_.destroy();
    }

    /// Does one frame's work and tells whether there is more. Throws what the job throws.
    bool Advance() {
        promise_type& job = handle_.promise();
        do {
            if (job.awaited && job.awaited->Advance()) return true;
            job.awaited.reset();
            handle_.resume();
            if (job.error) std::rethrow_exception(job.error);
        } while (job.awaited);
        return !handle_.done();
    }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Steps(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Holds a flag up for as long as a job runs, however that job ends.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RaisedFlag() { flag_ = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace dizava::tools
