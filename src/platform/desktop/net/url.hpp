#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dizava {

struct Url {
    /// Reads an http or https address. Blanks and other bytes that cannot be sent as they are get escaped.
    static std::optional<Url> Parse(std::string_view text);

    /// Where a redirect from here leads; nothing when it is unreadable or would give up TLS.
    std::optional<Url> Follow(std::string_view location) const;
    /// The value of the Host header.
    std::string Authority() const;
    std::string Origin() const { return (secure ? "https://" : "http://") + Authority(); }

    bool secure = true;
    std::string host;
    int port = 0;
    /// The path and the query.
    std::string target;
};

}  // namespace dizava
