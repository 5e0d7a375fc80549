#pragma once

#include <string>

#include "base/reply.hpp"

namespace dizava {

/// The store's own rating dialog. A failure is thrown with the error's name. Main thread only.
class Review {
public:
    virtual ~Review() = default;

    /// Gives a ticket that is good for one launch.
    virtual Reply<std::string> Request() = 0;
    virtual Reply<> Launch(const std::string& ticket) = 0;
};

}  // namespace dizava
