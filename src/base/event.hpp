#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/lifetime.hpp"
#include "base/log.hpp"

namespace dizava {

/// A list of listeners, each of which lasts as long as its owner. Listeners may add and remove listeners, or
/// destroy the event; one that throws is logged and the others still run. Main thread only.
template <class... Args>
class Event {
public:
    Event() = default;
    /// A copy of an object does not inherit its listeners.
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    void Add(const Referable& owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners_, [](const auto& entry) { return !entry->owner; });
        listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(listener)}));
    }

    /// Adds a member function of `owner`; what it returns is dropped.
    template <class Owner, class Base, class Result>
    void Add(Owner& owner, Result (Base::*method)(Args...)) {
        Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Remove(const Referable& owner) {
        for (const auto& entry : listeners_) {
            if (entry->owner.Get() == &owner) entry->owner = nullptr;
        }
    }

    void Clear() {
        for (const auto& entry : listeners_) entry->owner = nullptr;
    }

    void operator()(Args... args) const {
        for (const auto& entry : std::vector(listeners_)) {
            if (entry->owner) Guarded([&] { entry->call(args...); });
        }
    }

private:
    struct Listener {
        Ref<const Referable> owner;
        std::function<void(Args...)> call;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace dizava
