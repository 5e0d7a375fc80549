#include "teams/team_records.hpp"

#include <algorithm>
#include <span>

#include "base/log.hpp"
#include "base/text.hpp"
#include "online/json_numbers.hpp"

namespace dizava {
namespace {

ApiJoinGroup ReadSuggestion(const nlohmann::json& object) {
    return {{.Id = TextAt(object, "id"),
             .CreatorId = TextAt(object, "creator_id"),
             .Name = TextAt(object, "name"),
             .Description = TextAt(object, "description"),
             .AvatarUrl = TextAt(object, "avatar_url"),
             .LangTag = TextAt(object, "lang_tag"),
             .CreateTime = TextAt(object, "create_time"),
             .UpdateTime = TextAt(object, "update_time"),
             .Open = FlagAt(object, "open"),
             .EdgeCount = Int32At(object, "edge_count", 0),
             .MaxCount = Int32At(object, "max_count", 0)},
            TeamMetaData::FromJson(DumpJson(FieldAt(object, "metadata")))};
}

}  // namespace

std::optional<TeamMetaData> TeamMetaData::FromJson(std::string_view text) {
    try {
        const nlohmann::json object = ParseJson(text);
        return TeamMetaData{ToInt32(FieldAt(object, "requiredScore"), "requiredScore"),
                            Int32At(object, "weeklyHelpCount", 0), Int32At(object, "weekNumber", 0)};
    } catch (const MalformedJson& error) {
        LogError("hata :{} metadata : {}", error.what(), text);
        return std::nullopt;
    }
}

std::string TeamCreationInfo::ToJson() const {
    const nlohmann::ordered_json payload{{"teamName", teamName},
                                         {"teamDesc", teamDesc},
                                         {"teamBadge", teamBadge},
                                         {"requiredScore", requiredScore},
                                         {"isOpen", isOpen},
                                         {"forCreate", forCreate},
                                         {"teamMetaData",
                                          {{"requiredScore", teamMetaData.requiredScore},
                                           {"weeklyHelpCount", teamMetaData.weeklyHelpCount},
                                           {"weekNumber", teamMetaData.weekNumber}}},
                                         {"groupId", groupId}};
    return payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::string> TeamFormProblem(std::string_view name, std::string_view description,
                                           std::optional<int> requiredScore, std::optional<bool> isOpen) {
    if (Length(name) < 3) return "Takım Adı boş veya 3 karakterden az olamaz!";
    if (Length(name) > 25) return "Takım Adı 25 karakterden fazla olamaz!";
    if (Length(description) > 150) return "Takım Açıklaması 150 karakterden fazla olamaz!";
    if (!requiredScore) return "Gerekli Puanı seçmelisin!";
    if (!isOpen) return "Katılım Türünü seçmelisin!";
    return std::nullopt;
}

std::vector<ApiJoinGroup> ReadSuggestions(std::string_view reply) {
    const nlohmann::json list = ParseJson(reply);
    if (!list.is_array()) throw MalformedJson("the suggested teams must be a list");
    std::vector<ApiJoinGroup> groups;
    for (const nlohmann::json& object : list) groups.push_back(ReadSuggestion(object));
    return groups;
}

std::vector<ApiJoinGroup> ChooseSuggestions(std::vector<ApiJoinGroup> groups, Random& random) {
    constexpr size_t each = 10;
    std::ranges::stable_sort(groups, std::greater(), &ApiJoinGroup::EdgeCount);
    std::span others = std::span(groups).subspan(std::min(each, groups.size()));
    random.Shuffle(others);
    groups.resize(std::min(2 * each, groups.size()));
    return groups;
}

}  // namespace dizava
