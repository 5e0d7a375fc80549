/*
 * Parses JSON with a limit on nesting and takes typed fields out of it. Parsing goes through
 * ParseOrDiscard, which reports failure as a discarded value instead of throwing. The typed
 * getters go through FieldAt, which makes a missing field look like null; a field of the wrong
 * type throws MalformedJson.
 */
#include "base/json_fields.hpp"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>

namespace dizava {
namespace {

using nlohmann::json;

// Lists and objects count alike: 64 open levels pass, the 65th is refused.
constexpr int deepestNesting = 64;

bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size() && depth <= deepestNesting; ++i) {
        const char c = text[i];
        if (c == '"') quoted = !quoted;
        // Skips the escaped character, so \" does not end the string. Brackets inside strings are
        // not counted.
        if (quoted && c == '\\') ++i;
        if (!quoted) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > deepestNesting;
}

json ParseOrDiscard(std::string_view text) {
    // The depth is checked before the parser sees the text. The final false turns off its
    // exceptions.
    return NestsTooDeep(text) ? json(json::value_t::discarded) : json::parse(text, nullptr, false);
}

[[noreturn]] void WrongType(const char* key, const char* expected) {
    throw MalformedJson(fmt::format("\"{}\" must be {}", key, expected));
}

}  // namespace

json ParseJson(std::string_view text) {
    json value = ParseOrDiscard(text);
    if (value.is_discarded()) throw MalformedJson("not valid JSON");
    return value;
}

bool IsJsonObject(std::string_view text) {
    return ParseOrDiscard(text).is_object();
}

std::string DumpJson(const json& value) {
    // Replaces invalid UTF-8, where the default handler would throw.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

const json& FieldAt(const json& object, const char* key) {
    // Static, so that a reference to it can be returned. Other results point into the object and
    // last no longer than it does.
    static const json absent;
    // Null is let through, so a lookup inside an absent object finds an absent field.
    if (!object.is_object() && !object.is_null()) WrongType(key, "inside an object");
    const auto field = object.find(key);
    return field == object.end() ? absent : *field;
}

std::string TextAt(const json& object, const char* key) {
    return OptionalTextAt(object, key).value_or("");
}

std::optional<std::string> OptionalTextAt(const json& object, const char* key) {
    const json& field = FieldAt(object, key);
    if (field.is_null()) return std::nullopt;
    if (!field.is_string()) WrongType(key, "a text");
    return field.get<std::string>();
}

int64_t IntegerAt(const json& object, const char* key, int64_t absent) {
    const json& field = FieldAt(object, key);
    if (field.is_null()) return absent;
    // A number with a fraction part, even 5.0, is not an integer here and ends in WrongType.
    if (field.is_number_integer()) return field.get<int64_t>();
    if (!field.is_string()) WrongType(key, "an integer");
    const auto& digits = field.get_ref<const std::string&>();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // An integer may also come as text: "42" gives 42, while "", "42x" and a number beyond 64 bits
    // are refused.
    if (error != std::errc() || end != digits.data() + digits.size()) WrongType(key, "an integer");
    return value;
}

bool FlagAt(const json& object, const char* key) {
    const json& field = FieldAt(object, key);
    if (!field.is_null() && !field.is_boolean()) WrongType(key, "true or false");
    // Null does not equal true, so an absent flag is false.
    return field == true;
}

const json& ListAt(const json& object, const char* key) {
    const json& field = FieldAt(object, key);
    if (!field.is_null() && !field.is_array()) WrongType(key, "a list");
    // An absent list comes back as null, over which a loop makes no rounds.
    return field;
}

}  // namespace dizava
