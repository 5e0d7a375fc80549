/*
 * Small helpers shared by the team code: they build JSON requests, tell the player about failures
 * and format numbers with icons. Messages pass through TellPlayer as markup, so words that come
 * from the server are escaped first.
 */
#include "teams/team_calls.hpp"

#include <nlohmann/json.hpp>

#include "base/json_fields.hpp"
#include "base/text.hpp"
#include "engine/markup.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/general_pop_up.hpp"
#include "online/backend_errors.hpp"

namespace dizava {

std::string JsonOfTexts(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::vector<std::string> pairs;
    // Keys and values are both dumped as JSON strings, which escapes quotes inside them. Joining
    // by hand keeps the order given, where a default nlohmann object would sort its keys. No
    // fields give "{}".
    for (const auto& [key, value] : fields) pairs.push_back(DumpJson(key) + ':' + DumpJson(value));
    return '{' + Join(pairs, ",") + '}';
}

void TellPlayer(const Markup& markup) {
    GeneralPopUp::instance->Tell(markup);
}

void TellFetchFailed() {
    TellPlayer("Hata oluştu sonra tekrar deneyiniz!");
}

void TellCallFailed(const std::exception& error) {
    LogError("{}", error.what());
    // Only the server's refusals are worded for players.
    const std::string reason = StatusCodeOf(error) != 0 ? Trim(error.what()) : "Sunucuya ulaşılamadı";
    TellPlayer("\"" + Markup::Escape(reason) + "\" hata olustu. Daha sonra tekrar deneyiniz.");
}

void TellIfFunctionsRefused(const std::exception& error) {
    const auto* refusal = dynamic_cast<const nakama::ApiError*>(&error);
    // The cast gives null for any other kind of exception, and the player is then told nothing.
    if (refusal && refusal->SocketCode == nakama::ApiError::functionRefused)
        TellPlayer(Markup::Escape(Trim(refusal->what())));
}

bool WarnIfBelowTeamLevel() {
    if (!Progress().WarnTeamLevel()) return false;
    Progress().WarnUserForTeam();
    return true;
}

std::string ScoreLabel(int64_t score) {
    // A double is exact for whole numbers up to 2^53, far above any total that fifty clamped
    // scores can reach.
    return FormatN0(static_cast<double>(score)) + " <sprite index=6>";
}

std::string HelpLabel(int64_t helps) {
    return fmt::format("{} <sprite index=7>", helps);
}

}  // namespace dizava
