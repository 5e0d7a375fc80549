#pragma once

#include <typeinfo>

#include "base/lifetime.hpp"

namespace dizava {

namespace detail {
template <class Kind>
inline Kind* service = nullptr;
}

/// The running game's implementation of a kind of outside thing, such as Service<Clock>().
template <class Kind>
Kind& Service() {
    if (!detail::service<Kind>) ThrowAbsent(typeid(Kind*));
    return *detail::service<Kind>;
}

/// Makes `implementation` the answer of Service<Kind>() for as long as this object lives.
template <class Kind>
class Provided {
public:
    explicit Provided(Kind& implementation) : previous_(detail::service<Kind>) {
        detail::service<Kind> = &implementation;
    }
    ~Provided() { detail::service<Kind> = previous_; }
    Provided(const Provided&) = delete;
    Provided& operator=(const Provided&) = delete;

private:
    Kind* previous_;
};

}  // namespace dizava
