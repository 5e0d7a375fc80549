/*
 * Translates between a call and the JSON request that a hook works on. HookRequest merges path,
 * query and body into one object, and BodyOf later takes the body back out by the same HookShape,
 * so both must be given the same shape and target. A small helper names socket messages.
 */
#include "local/calls/hooks.hpp"

#include <algorithm>
#include <cctype>

namespace dizava::server {
namespace {

constexpr std::string_view listParameters[] = {"ids", "usernames", "facebook_ids", "owner_ids", "user_ids"};

json ParameterValue(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    // At most nine digits count as a number, so std::stoi cannot overflow: "42" becomes 42, while
    // "-5" and a ten-digit id stay text.
    const bool number = !text.empty() && text.size() < 10 &&
                        std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
    return number ? json(std::stoi(text)) : json(text);
}

}  // namespace

json HookRequest(const HookShape& shape, const Target& target, const std::vector<std::string>& segments,
                 const json& body) {
    json request = json::object();
    for (const auto& [name, value] : target.Parameters()) {
        // A list parameter becomes an array even when it occurs once, because push_back turns the
        // new null entry into one. Any other repeated parameter keeps its last value.
        if (std::ranges::find(listParameters, name) == std::end(listParameters))
            request[name] = ParameterValue(value);
        else
            request[name].push_back(value);
    }
    for (size_t i = 0; i < segments.size() && i < shape.segments.size(); ++i)
        if (shape.segments[i] != nullptr) request[shape.segments[i]] = segments[i];
    // Without a named field the body is merged last, so its fields replace path and query values
    // of the same name.
    if (shape.body != nullptr && !body.is_null())
        request[shape.body] = body;
    else if (body.is_object())
        request.update(body);
    return request;
}

json BodyOf(const HookShape& shape, const Target& target, const json& request) {
    if (shape.body != nullptr) return FieldAt(request, shape.body);
    json body = request;
    for (const auto& [name, value] : target.Parameters()) body.erase(name);
    for (const char* segment : shape.segments)
        if (segment != nullptr) body.erase(segment);
    // An empty object becomes null, which stands for a call without a body.
    return body.empty() ? json() : body;
}

std::string MessageName(const std::string& kind) {
    std::string name;
    bool upper = true;
    for (const char c : kind) {
        if (c == '_') {
            upper = true;
        } else {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        }
    }
    return name;
}

}  // namespace dizava::server
