#pragma once

#include <boost/asio/execution.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <memory>
#include <thread>
#include <utility>

namespace dizava::server {

/// Watches sockets on a thread of its own, for a context on another thread that does all the rest.
///
/// A reactor keeps the record that it made of each socket it has watched, to use again, for as long as it
/// lives. So once a crowd of connections has gone, new ones can go to a new watcher, and the old one be ended
/// when nothing of its sockets is left, its records with it.
class Watcher {
    using MainExecutor = decltype(boost::asio::require(std::declval<boost::asio::io_context::executor_type>(),
                                                       boost::asio::execution::blocking.never));

public:
    /// Sockets and timers made with it are watched by the watcher's reactor, and whatever they complete runs
    /// on the main context's thread, as if they were its own.
    class Executor {
    public:
        struct Link {
            boost::asio::io_context& watching;
            MainExecutor main;
        };

        /// Each copy tells its watcher that something of its sockets is left.
        explicit Executor(std::shared_ptr<const Link> link) : link_(std::move(link)) {}

        boost::asio::execution_context& query(boost::asio::execution::context_t /*property*/) const noexcept {
            return link_->watching;
        }
        static constexpr auto query(boost::asio::execution::blocking_t /*property*/) noexcept {
            return boost::asio::execution::blocking.never;
        }
        Executor require(boost::asio::execution::blocking_t::never_t /*property*/) const noexcept {
            return *this;
        }
        template <class Function>
        void execute(Function&& function) const {
            link_->main.execute(std::forward<Function>(function));
        }
        friend bool operator==(const Executor&, const Executor&) noexcept = default;

    private:
        /// One pointer, so that a type-erased executor holds it in place rather than sharing a copy on the
        /// heap with a count that the thread sanitizer cannot follow.
        std::shared_ptr<const Link> link_;
    };

    explicit Watcher(boost::asio::io_context& main)
        : taking_(std::make_shared<const Executor::Link>(Executor::Link{
              context_, boost::asio::require(main.get_executor(), boost::asio::execution::blocking.never)})),
          users_(taking_),
          thread_([this] { context_.run(); }) {}
    ~Watcher() { Stop(); }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    /// For new sockets, until it is retired.
    Executor Take() const { return Executor(taking_); }
    void Retire() { taking_.reset(); }
    /// Retired, and no socket, timer or handler of its own is left.
    bool Unused() const { return users_.expired(); }

    /// Its thread does nothing more; what waits on the reactor stays.
    void Stop() {
        work_.reset();
        context_.stop();
        if (thread_.joinable()) thread_.join();
    }
    /// Once stopped, destroys what waits on its reactor, while the sockets stay usable for the main context
    /// to destroy: the handlers that hold a coroutine of the main context hand it over there.
    void ShutDown() { context_.ShutDown(); }

private:
    struct Context : boost::asio::io_context {
        void ShutDown() { shutdown(); }
    };

    Context context_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_ =
        boost::asio::make_work_guard(context_);
    std::shared_ptr<const Executor::Link> taking_;
    const std::weak_ptr<const Executor::Link> users_;
    std::thread thread_;
};

}  // namespace dizava::server
