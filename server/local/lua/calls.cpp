/*
 * Checks the values that Lua passes and carries out the general calls. The typed readers of
 * Arguments get their values through operator[] and report a mismatch through Expect, which throws
 * a Refusal with the position. The functions below combine these readers with the records of
 * accounts, storage and notifications. Fields turns a table into Arguments, so that nested values
 * go through the same checks. The table at the end ties the Lua names to the functions.
 */
#include "local/lua/calls.hpp"

#include "base/log.hpp"
#include "local/records/accounts.hpp"
#include "local/records/cron.hpp"
#include "local/records/notifications.hpp"
#include "local/records/storage.hpp"

namespace dizava::server {

// A position past the end gives the shared null, so an argument left out and an explicit nil look
// the same. It is static because a reference to it is returned. Positions start at 1; 0 would pass
// the test and then index below the first value.
const json& Arguments::operator[](size_t position) const {
    static const json nil;
    return position <= values_.size() ? values_[position - 1] : nil;
}

void Arguments::Expect(bool condition, size_t position, const char* expected) const {
    if (!condition)
        throw Refusal(Code::InvalidArgument, fmt::format("bad argument #{}: expects {}", position, expected));
}

// Nil becomes an empty string first, so one check refuses both.
std::string Arguments::Text(size_t position) const {
    std::string text = TextOr(position, "");
    Expect(!text.empty(), position, "a string that is not empty");
    return text;
}

// The type is checked before get, which on a mismatch would throw the JSON library's own exception
// instead of a Refusal. The readers below keep the same order.
std::string Arguments::TextOr(size_t position, const std::string& absent) const {
    Expect(!Has(position) || (*this)[position].is_string(), position, "a string");
    return Has(position) ? (*this)[position].get<std::string>() : absent;
}

// Gives what ParseUuid made of the text, not the text as it was passed.
std::string Arguments::Id(size_t position) const {
    const auto id = ParseUuid(TextOr(position, ""));
    Expect(id.has_value(), position, "a valid identifier");
    return *id;
}

// A number held as floating point is refused even when it is whole, such as 2.0.
int64_t Arguments::IntegerOr(size_t position, int64_t absent) const {
    Expect(!Has(position) || (*this)[position].is_number_integer(), position, "a whole number");
    return Has(position) ? (*this)[position].get<int64_t>() : absent;
}

bool Arguments::FlagOr(size_t position, bool absent) const {
    Expect(!Has(position) || (*this)[position].is_boolean(), position, "a boolean");
    return Has(position) ? (*this)[position].get<bool>() : absent;
}

// The result is a JSON string that holds the text, not the table itself: a table with a = 1 gives
// the string {"a":1}. A list is refused.
json Arguments::Encoded(size_t position) const {
    Expect(!Has(position) || (*this)[position].is_object(), position, "a table with named keys");
    return Has(position) ? json(DumpJson((*this)[position])) : json();
}

// An empty Lua table does not show whether it is a list, so an empty object counts as an empty
// list. Nil is refused.
json Arguments::List(size_t position) const {
    const json& table = (*this)[position];
    Expect(table.is_array() || table == json::object(), position, "a list");
    return table.is_array() ? table : json::array();
}

std::vector<std::string> Arguments::Ids(size_t position) const {
    std::vector<std::string> ids;
    // Has to come first, since List refuses nil.
    if (!Has(position)) return ids;
    // Each item becomes the sole argument of its own Arguments to reuse the check of Id, so a bad
    // item is reported as argument #1 whatever its place in the list.
    for (const json& item : List(position)) ids.push_back(Arguments(json::array({item})).Id(1));
    return ids;
}

namespace {

using Results = LuaCall::Results;

/// A table's fields, to be checked like arguments.
Arguments Fields(const json& table, std::initializer_list<const char*> keys) {
    // The order of the keys sets the positions: with "user_id", "value", position 2 reads "value".
    json values = json::array();
    for (const char* key : keys) values.push_back(FieldAt(table, key));
    return Arguments(std::move(values));
}

// The level is a template argument so that each one yields a function that fits LuaCall's pointer.
template <LogLevel level>
Results Log(World&, const Arguments& arguments) {
    WriteLog(level, arguments.Text(1));
    return {};
}

Results UpdateAccountById(World& world, const Arguments& arguments) {
    // Comes before the update, so an id refused here changes nothing.
    RequirePlayer(world, arguments.Id(1));
    // The metadata goes on as JSON text, the other values just as they came from Lua.
    UpdateAccount(world, arguments.Id(1),
                  {{"metadata", arguments.Encoded(2)},
                   {"username", arguments[3]},
                   {"display_name", arguments[4]},
                   {"location", arguments[6]},
                   {"lang_tag", arguments[7]},
                   {"avatar_url", arguments[8]}});
    return {};
}

Results UsersById(World& world, const Arguments& arguments) {
    // List also refuses nil here, which Ids alone would take as an empty list.
    Require(!arguments.List(1).empty(), "invalid user id data");
    return Single(ForFunction(FindUsers(world, arguments.Ids(1), {})));
}

Results WriteStorage(World& world, const Arguments& arguments) {
    json acks = json::array();
    // A copy, because its value is replaced by JSON text before the write. Objects are checked one
    // at a time: when a bad third one is refused, the first two have already gone to WriteObject.
    for (json object : arguments.List(1)) {
        const Arguments fields = Fields(object, {"user_id", "value"});
        Require(OptionalTextAt(object, "version") != "", "expects version to be a non-empty string");
        object["value"] = fields.Encoded(2);
        acks.push_back(WriteObject(world, serverId, fields.IdOrServer(1), object));
    }
    return Single(acks);
}

Results SendNotification(World& world, const Arguments& arguments) {
    // Encoded serves only as the check here: it refuses anything but a table with named keys, and
    // gives null for nil. The content itself is passed on below as a table, not as text.
    Require(!arguments.Encoded(3).is_null(), "expects content to be a table");
    // A code left out reads as 0 and is refused as well.
    Require(arguments.IntegerOr(4, 0) > 0, "expects code to be a number above 0");
    Notify(world, {arguments.Id(1), arguments.Text(2), arguments[3], arguments.IntegerOr(4, 0),
                   arguments.IdOrServer(5), arguments.FlagOr(6, false)});
    return {};
}

// The keys must stay in the order of SendNotification's arguments: "code" is fourth because that
// function reads the code at position 4. A bad item stops the loop after the earlier ones were
// handed to Notify.
Results SendNotifications(World& world, const Arguments& arguments) {
    for (const json& item : arguments.List(1))
        SendNotification(world,
                         Fields(item, {"user_id", "subject", "content", "code", "sender_id", "persistent"}));
    return {};
}

// The lambdas capture nothing, which is what lets them convert to LuaCall's function pointer.
constexpr LuaCall calls[] = {
    {"time", [](World& world, const Arguments&) { return Single(world.clock.UtcNow().UnixMilliseconds()); }},
    {"cron_next",
     [](World&, const Arguments& in) { return Single(Cron(in.Text(1)).After(in.IntegerOr(2, 0))); }},
    {"uuid_v4", [](World&, const Arguments&) { return Single(NewUuid()); }},
    {"json_encode", [](World&, const Arguments& in) { return Single(DumpJson(in[1])); }},
    {"json_decode", [](World&, const Arguments& in) { return Single(ParseJson(in.Text(1))); }},
    {"logger_debug", Log<LogLevel::Info>},
    {"logger_info", Log<LogLevel::Info>},
    {"logger_warn", Log<LogLevel::Warning>},
    {"logger_error", Log<LogLevel::Error>},
    {"account_get_id",
     [](World& world, const Arguments& in) { return Single(ForFunction(ReadAccount(world, in.Id(1)))); }},
    {"account_update_id", UpdateAccountById},
    {"users_get_id", UsersById},
    {"storage_read",
     [](World& world, const Arguments& in) {
         return Single(ForFunction(ReadObjects(world, serverId, in.List(1))));
     }},
    {"storage_write", WriteStorage},
    {"notification_send", SendNotification},
    {"notifications_send", SendNotifications},
};

}  // namespace

std::span<const LuaCall> GeneralCalls() {
    return calls;
}

}  // namespace dizava::server
