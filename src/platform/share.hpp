#pragma once

#include <optional>
#include <string>

#include "base/reply.hpp"

namespace dizava {

struct SharedContent {
    std::string subject, text;
    /// Without a file the content is plain text.
    std::string file;
    /// The one application to offer it to; without one the player chooses.
    std::string target;
};

/// Hands content to other applications. Main thread only.
class Share {
public:
    virtual ~Share() = default;

    virtual bool IsInstalled(const std::string& application) const = 0;
    /// Gives the application that took the content, or nothing when none did.
    virtual Reply<std::optional<std::string>> Send(const SharedContent& content) = 0;
};

}  // namespace dizava
