/*
 * Splits http and https addresses into host, port and request target, follows redirects and writes
 * the host back out for headers. A redirect is first completed to a full address and then parsed
 * like any other, so it meets the same checks of host and port.
 */
#include "platform/desktop/net/url.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "base/text.hpp"

namespace dizava {
namespace {

int DefaultPort(bool secure) {
    return secure ? 443 : 80;
}

// Refuses blanks, control characters and '@', so the host can stand in a header as it is. The
// colon is there for IPv6.
bool IsHostName(std::string_view host) {
    return !host.empty() && std::ranges::all_of(host, [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == ':';
    });
}

std::string SendableTarget(std::string_view text) {
    std::string target = text.starts_with('/') ? "" : "/";
    // A blank becomes %20. The percent sign stays, so that escaped text is not escaped twice, and
    // the fragment is dropped.
    for (const unsigned char c : text.substr(0, text.find('#')))
        target += c > ' ' && c < 0x7f ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    return target;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const bool secure = text.starts_with("https://");
    if (!secure && !text.starts_with("http://")) return std::nullopt;
    text.remove_prefix(text.find("//") + 2);
    std::string_view host = text.substr(0, text.find_first_of("/?#"));
    Url url{
        .secure = secure, .port = DefaultPort(secure), .target = SendableTarget(text.substr(host.size()))};
    // After a closing bracket there is no port, and the last colon belongs to the IPv6 address. An
    // unreadable port becomes 0, which the range check refuses.
    if (const size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
        url.port = ParseInt(host.substr(colon + 1)).value_or(0);
        host = host.substr(0, colon);
    }
    url.host = host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
    if (!IsHostName(url.host) || url.port < 1 || url.port > 65535) return std::nullopt;
    return url;
}

std::optional<Url> Url::Follow(std::string_view location) const {
    // Stays empty for a full address. From the target /a/b?x=/c, the location d leads to /a/d: the
    // search for the last slash starts at the question mark, so slashes in the query do not count.
    std::string base;
    if (location.starts_with("//"))
        base = secure ? "https:" : "http:";
    else if (location.starts_with('/'))
        base = Origin();
    else if (location.find("://") == location.npos)
        base = Origin() + target.substr(0, target.rfind('/', target.find('?')) + 1);
    const auto next = Parse(base.append(location));
    return next && (next->secure || !secure) ? next : std::nullopt;
}

std::string Url::Authority() const {
    const std::string name = host.find(':') == host.npos ? host : "[" + host + "]";
    return port == DefaultPort(secure) ? name : fmt::format("{}:{}", name, port);
}

}  // namespace dizava
