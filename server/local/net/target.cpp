/*
 * Splits a request's target into decoded path segments and query parameters at construction, then
 * answers questions about them. Match compares the segments with a route pattern. The typed
 * readers build on Text, which takes the first value that All finds, and pass bad text to Require
 * with a message naming the parameter.
 */
#include "local/net/target.hpp"

#include <fmt/core.h>

#include "base/encoding.hpp"
#include "base/text.hpp"
#include "local/calls/refusal.hpp"

namespace dizava::server {
namespace {

std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const size_t position = text.find(separator);
    return {text.substr(0, position), position == text.npos ? "" : text.substr(position + 1)};
}

}  // namespace

Target::Target(std::string_view text) {
    const auto [path, query] = Cut(text, '?');
    // Splitting comes before unescaping, so an escaped slash stays inside its segment.
    for (const std::string& segment : Split(path, '/', EmptyPieces::Drop))
        segments_.push_back(UrlUnescape(segment));
    // Plus signs become spaces before the unescaping, so an escaped plus survives: "a%2Bb+c" reads
    // as "a+b c".
    for (const std::string& parameter : Split(ReplaceAll(query, "+", " "), '&', EmptyPieces::Drop)) {
        const auto [name, value] = Cut(parameter, '=');
        parameters_.emplace_back(UrlUnescape(name), UrlUnescape(value));
    }
}

// A pattern without a star that fits gives an empty vector, so callers must test the optional and
// not the vector.
std::optional<std::vector<std::string>> Target::Match(std::string_view pattern) const {
    const auto wanted = Split(pattern, '/', EmptyPieces::Drop);
    if (wanted.size() != segments_.size()) return std::nullopt;
    std::vector<std::string> names;
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] == "*")
            names.push_back(segments_[i]);
        else if (wanted[i] != segments_[i])
            return std::nullopt;
    }
    return names;
}

std::vector<std::string> Target::All(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [key, value] : parameters_)
        if (key == name) values.push_back(value);
    return values;
}

std::string Target::Text(std::string_view name) const {
    const auto values = All(name);
    return values.empty() ? "" : values.front();
}

bool Target::Flag(std::string_view name, bool absent) const {
    const std::string text = ToLower(Text(name));
    Require(text.empty() || text == "true" || text == "false",
            fmt::format("Invalid {} - must be true or false.", name));
    return text.empty() ? absent : text == "true";
}

std::optional<int> Target::Integer(std::string_view name) const {
    const std::string text = Text(name);
    const auto value = ParseInt(text);
    Require(text.empty() || value, fmt::format("Invalid {} - must be a number.", name));
    return value;
}

int Target::Limit(int absent, int highest) const {
    const auto limit = Integer("limit");
    // Only a limit in the request is checked; `absent` is returned as the caller gave it.
    Require(!limit || (*limit >= 1 && *limit <= highest),
            fmt::format("Invalid limit - limit must be between 1 and {}.", highest));
    return limit.value_or(absent);
}

}  // namespace dizava::server
