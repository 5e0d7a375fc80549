#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Reads JSON that a peer wrote. A field that is absent or null reads as zero or empty; one of another type
/// is a MalformedJson.
namespace dizava {

class MalformedJson : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Also refuses nesting deep enough to overflow the stack later. Its error never quotes the text.
nlohmann::json ParseJson(std::string_view text);
bool IsJsonObject(std::string_view text);
/// Compact; bytes that are not UTF-8 become U+FFFD.
std::string DumpJson(const nlohmann::json& value);

const nlohmann::json& FieldAt(const nlohmann::json& object, const char* key);
std::string TextAt(const nlohmann::json& object, const char* key);
std::optional<std::string> OptionalTextAt(const nlohmann::json& object, const char* key);
/// Takes a decimal text too, the form in which 64-bit numbers travel.
int64_t IntegerAt(const nlohmann::json& object, const char* key, int64_t absent = 0);
bool FlagAt(const nlohmann::json& object, const char* key);
const nlohmann::json& ListAt(const nlohmann::json& object, const char* key);

}  // namespace dizava
