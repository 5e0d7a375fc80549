#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.hpp"

namespace dizava {

/// The avatar index that stands for the player's picture on the social network.
inline constexpr int socialAvatar = -1;
inline constexpr int seasonCount = 4;

/// What the backend keeps with an account for every player to see.
struct PlayerMetadata {
    int avatar_index = 0;
    /// The years of the crown seasons, as "2025-2026".
    std::string season;
    /// Crown points by season: north, east, south, west.
    std::vector<int> points;

    /// A record without crown points.
    static PlayerMetadata Fresh(int avatar, std::string season = "");
    /// Throws MalformedJson. Whatever the text holds, the result has the points of all four seasons.
    static PlayerMetadata FromJson(std::string_view text);
    std::string ToJson() const;

    bool operator==(const PlayerMetadata&) const = default;
};

/// The "avatar_index" of a metadata text, whatever else it holds. Throws MalformedJson when there is none.
int AvatarIndexIn(std::string_view metadata);

/// A year of seasons begins in December.
std::string SeasonText(DateTime serverDate);

}  // namespace dizava
