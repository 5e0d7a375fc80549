#pragma once

#include "base/json_fields.hpp"
#include "local/calls/refusal.hpp"
#include "local/records/database.hpp"

/// Inside the server a user, record, group or message is a JSON object with the protocol's keys, its times in
/// Unix seconds and its nested JSON as text. Clients and server functions each see it in a form of their own.
namespace dizava::server {

/// The id that stands for the server itself.
inline const std::string serverId = "00000000-0000-0000-0000-000000000000";

/// Leaves out what is empty or zero, and writes times and 64-bit numbers as text.
json ForClient(const json& value);
/// Opens up nested JSON, and names a user's id "user_id".
json ForFunction(const json& value);

/// The form in which a JSON object is stored.
std::string StoredObject(std::string_view text, const std::string& refusal);
/// `text` in lower case, or a refusal when it is no UUID.
std::string RequireUuid(std::string_view text, const std::string& refusal);

/// A cursor is a position in the listing that `scope` names.
std::string MakeCursor(const std::string& scope, int64_t position);
/// An empty cursor is position 0.
int64_t ReadCursor(const std::string& scope, const std::string& cursor);

}  // namespace dizava::server
