/*
 * Reads JSON numbers as 32-bit integers and refuses values that would be cut or wrapped.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <utility>

#include "base/json_fields.hpp"

namespace dizava {

/// Throws MalformedJson, naming `what`, for anything but an integer that fits.
inline int ToInt32(const nlohmann::json& value, const std::string& what) {
    // Unsigned values get their own check: 18446744073709551615 read as int64_t would turn into -1
    // and pass. A fraction such as 3.0 is refused too.
    if (value.is_number_unsigned() ? std::in_range<int>(value.get<uint64_t>())
                                   : value.is_number_integer() && std::in_range<int>(value.get<int64_t>()))
        return value.get<int>();
    throw MalformedJson('"' + what + "\" must be a 32-bit integer");
}

inline int Int32At(const nlohmann::json& object, const char* key, int absent) {
    const nlohmann::json& field = FieldAt(object, key);
    // Only null gives `absent`; a wrong type still throws.
    return field.is_null() ? absent : ToInt32(field, key);
}

}  // namespace dizava
