/*
 * Reads help records from their two JSON forms and works out what follows from them: the total of
 * helps, the wait text and the reward of a claim. Both forms share ReadValue for everything but
 * the date, which storage holds as Unix seconds and a reply as text. Storage that is not an object
 * gives a record of defaults, whereas a reply without an object under "value" throws.
 */
#include "teams/chat_help_metadata.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "base/json_fields.hpp"
#include "base/text.hpp"

namespace dizava {
namespace {

using nlohmann::json;

/// A text, or how a number is written; empty when absent.
std::string Spelled(const json& object, const char* key) {
    const json& field = FieldAt(object, key);
    // A count may come as 3 or as "3"; both are spelled 3 here, so ParseInt can read either.
    return field.is_string() ? field.get<std::string>() : field.is_null() ? "" : DumpJson(field);
}

/// All but the date.
ChatHelpMetadata ReadValue(const json& value, const std::string& userId, const std::string& playerId) {
    ChatHelpMetadata record{.ChannelMessageId = Spelled(value, "channel_message_id"),
                            .TotalHelpCount = ParseInt(Spelled(value, "total_help_count")).value_or(0),
                            .UserId = userId,
                            .HelpStatus = ParseInt(Spelled(value, "help_status")).value_or(0),
                            .IsYourHelp = userId == playerId};
    const json& helpers = FieldAt(value, "helped_users");
    // The list is taken whole or not at all: one entry that is not a text leaves it empty, where
    // get_to would throw.
    if (helpers.is_array() && std::ranges::all_of(helpers, &json::is_string))
        helpers.get_to(record.HelpedUsers);
    record.HelpedBefore = std::ranges::count(record.HelpedUsers, playerId) > 0;
    return record;
}

DateTime StoredDate(const json& value) {
    constexpr int64_t endOfYear9999 = 253'402'300'799;
    try {
        const int64_t seconds = IntegerAt(value, "request_date", -1);
        // A missing date reads as -1 and so, like any negative or too large number, gives the
        // default date.
        return seconds < 0 || seconds > endOfYear9999 ? DateTime() : DateTime::FromUnixSeconds(seconds);
    } catch (const MalformedJson&) {
        return {};
    }
}

}  // namespace

ChatHelpMetadata ChatHelpMetadata::FromStorage(const nakama::StorageObject& object,
                                               const std::string& playerId) {
    const json value = IsJsonObject(object.Value) ? ParseJson(object.Value) : json::object();
    ChatHelpMetadata record = ReadValue(value, object.UserId, playerId);
    record.RequestDate = StoredDate(value);
    return record;
}

ChatHelpMetadata ChatHelpMetadata::FromWrapped(std::string_view text, const std::string& playerId,
                                               DateTime now) {
    const json wrapper = ParseJson(text);
    const json& value = FieldAt(wrapper, "value");
    if (!value.is_object()) throw MalformedJson("a help record needs a \"value\"");
    ChatHelpMetadata record = ReadValue(value, Spelled(wrapper, "user_id"), playerId);
    // A reply with no date at all keeps the default date; `now` is for one that is present but
    // cannot be read.
    if (value.contains("request_date"))
        record.RequestDate = DateTime::Parse(Spelled(value, "request_date")).value_or(now);
    return record;
}

int64_t TotalHelps(const HelpRecords& records) {
    int64_t total = 0;
    for (const auto& [userId, record] : records) total += record.TotalHelpCount;
    return total;
}

std::string HelpWaitText(double seconds) {
    // Fractions of a second are cut off: 65.9 becomes 65 and reads "1 dk. 5 sn.", and anything
    // below 1 gives an empty text.
    const auto whole = static_cast<int64_t>(seconds);
    const int64_t hours = whole / 3600 % 24, minutes = whole / 60 % 60;
    return (hours > 0 ? fmt::format("{} s. ", hours) : "") +
           (minutes > 0 ? fmt::format("{} dk. ", minutes) : "") +
           (whole % 60 > 0 ? fmt::format("{} sn.", whole % 60) : "");
}

HelpGrant DecideHelpGrant(HelpClaim claim, bool taken) {
    // An untaken claim grants zero of both, so a failed call pays nothing. A taken one pays one
    // coin for helping or one hint for collecting.
    if (!taken) return {};
    return claim == HelpClaim::Help ? HelpGrant{.coins = 1} : HelpGrant{.freeRandomHints = 1};
}

}  // namespace dizava
