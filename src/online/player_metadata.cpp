/*
 * Turns the public record of an account into JSON and back, and names the year of seasons that a
 * date falls in.
 */
#include "online/player_metadata.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "base/json_fields.hpp"
#include "online/json_numbers.hpp"

namespace dizava {

PlayerMetadata PlayerMetadata::Fresh(int avatar, std::string season) {
    return {avatar, std::move(season), std::vector<int>(seasonCount)};
}

PlayerMetadata PlayerMetadata::FromJson(std::string_view text) {
    const nlohmann::json fields = ParseJson(text);
    PlayerMetadata record{Int32At(fields, "avatar_index", 0), TextAt(fields, "season"), {}};
    for (const nlohmann::json& total : ListAt(fields, "points"))
        record.points.push_back(ToInt32(total, "points"));
    // A shorter list is filled up with zeros and a longer one is cut, so that four totals can be
    // indexed.
    record.points.resize(seasonCount);
    return record;
}

std::string PlayerMetadata::ToJson() const {
    return fmt::format(R"({{"avatar_index":{},"season":{},"points":{}}})", avatar_index, DumpJson(season),
                       DumpJson(points));
}

int AvatarIndexIn(std::string_view metadata) {
    return ToInt32(FieldAt(ParseJson(metadata), "avatar_index"), "avatar_index");
}

std::string SeasonText(DateTime serverDate) {
    // December 2025 and March 2026 both give 2025-2026.
    const int first = serverDate.Year() - (serverDate.Month() == 12 ? 0 : 1);
    return fmt::format("{}-{}", first, first + 1);
}

}  // namespace dizava
