/*
 * Converts the server's inner JSON into the forms for clients and for server functions, and checks
 * stored objects, UUIDs and cursors. ForClient and ForFunction walk objects and arrays recursively
 * and build a copy, leaving their input as it was. The checks throw a Refusal with the caller's
 * message or a fixed one.
 */
#include "local/calls/shapes.hpp"

#include "base/date_time.hpp"
#include "base/encoding.hpp"
#include "base/text.hpp"
#include "local/calls/secrets.hpp"

namespace dizava::server {
namespace {

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

bool IsBlank(const json& value) {
    if (value.is_string()) return value.get_ref<const std::string&>().empty();
    if (value.is_boolean()) return !value.get<bool>();
    // Null and an empty array are blank, but an empty object is not.
    return value.is_number() ? value == 0 : value.empty() && !value.is_object();
}

json FieldForClient(std::string_view key, const json& value) {
    // A time of zero is dropped as blank by ForClient before it gets here, so it is never shown as
    // a date in 1970.
    if (key.ends_with("_time")) return DateTime::FromUnixSeconds(value.get<int64_t>()).ToString();
    if (IsOneOf(key, {"score", "subscore", "rank"})) return std::to_string(value.get<int64_t>());
    return ForClient(value);
}

}  // namespace

json ForClient(const json& value) {
    if (!value.is_structured()) return value;
    json shaped(value.type());
    if (value.is_array()) {
        for (const json& item : value) shaped.push_back(ForClient(item));
        return shaped;
    }
    // Zero has a meaning in these three keys, so they are always kept: {"state": 0, "score": 0,
    // "rank": 3} becomes {"state": 0, "rank": "3"}.
    for (const auto& [key, field] : value.get_ref<const json::object_t&>())
        if (!IsBlank(field) || IsOneOf(key, {"state", "open", "code"}))
            shaped[key] = FieldForClient(key, field);
    return shaped;
}

json ForFunction(const json& value) {
    if (!value.is_structured()) return value;
    json shaped(value.type());
    if (value.is_array()) {
        for (const json& item : value) shaped.push_back(ForFunction(item));
        return shaped;
    }
    // An object counts as a user when it has a display name; the "id" of any other object keeps
    // its key.
    const bool isUser = value.contains("display_name");
    for (const auto& [key, field] : value.get_ref<const json::object_t&>()) {
        // The parsed content is passed on as it is, without ForFunction, so keys inside a player's
        // own data are not renamed.
        const bool nested = field.is_string() && IsOneOf(key, {"metadata", "value", "wallet"});
        shaped[isUser && key == "id" ? "user_id" : key] =
            nested ? ParseJson(field.get_ref<const std::string&>()) : ForFunction(field);
    }
    return shaped;
}

std::string StoredObject(std::string_view text, const std::string& refusal) {
    Require(IsJsonObject(text), refusal);
    return DumpJson(ParseJson(text));
}

std::string RequireUuid(std::string_view text, const std::string& refusal) {
    const auto uuid = ParseUuid(text);
    Require(uuid.has_value(), refusal);
    return *uuid;
}

std::string MakeCursor(const std::string& scope, int64_t position) {
    return ToBase64Url(scope + ":" + std::to_string(position));
}

int64_t ReadCursor(const std::string& scope, const std::string& cursor) {
    if (cursor.empty()) return 0;
    const std::string text = FromBase64Url(cursor).value_or("");
    // The text must begin with this listing's scope: "groups:100" read with scope "groups" gives
    // 100, while another scope, a broken number or bad encoding gives -1 and is refused.
    const int position =
        text.starts_with(scope + ":") ? ParseInt(text.substr(scope.size() + 1)).value_or(-1) : -1;
    Require(position >= 0, "Cursor is invalid or expired.");
    return position;
}

}  // namespace dizava::server
