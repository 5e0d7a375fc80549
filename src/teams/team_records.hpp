#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.hpp"
#include "platform/backend_types.hpp"

/// What is known of a team, and the rules for founding and finding one.
namespace dizava {

/// A group's metadata, which the server writes.
struct TeamMetaData {
    int requiredScore = 0, weeklyHelpCount = 0, weekNumber = 0;

    /// Nothing, and a line in the log, when the text cannot be read.
    static std::optional<TeamMetaData> FromJson(std::string_view text);
};

/// The payload that creates or updates a team.
struct TeamCreationInfo {
    std::string teamName, teamDesc, teamBadge;
    int requiredScore = 0;
    bool isOpen = false;
    bool forCreate = false;
    /// These two are for an update.
    TeamMetaData teamMetaData;
    std::string groupId;

    std::string ToJson() const;
};

/// What the player is told about the first thing that is wrong with a form. A choice not made is absent.
std::optional<std::string> TeamFormProblem(std::string_view name, std::string_view description,
                                           std::optional<int> requiredScore, std::optional<bool> isOpen);

/// A team in a list, with its metadata read.
struct ApiJoinGroup : nakama::Group {
    std::optional<dizava::TeamMetaData> TeamMetaData;

    static ApiJoinGroup From(const nakama::Group& group) {
        return {group, TeamMetaData::FromJson(group.Metadata)};
    }
};

/// The server's suggestions. Throws MalformedJson.
std::vector<ApiJoinGroup> ReadSuggestions(std::string_view reply);
/// The ten largest, then up to ten of the others at random.
std::vector<ApiJoinGroup> ChooseSuggestions(std::vector<ApiJoinGroup> groups, Random& random);

/// A request for membership, or any state but these two, does not count.
inline bool IsInTeam(int groupState) {
    return groupState == nakama::GroupState::Leader || groupState == nakama::GroupState::Member;
}

}  // namespace dizava
