/*
 * Turns the server's tournament replies into state and decides what a round pays. Apply reads a
 * reply and sets the phase, the button's look and, for a joined player, rank, score and round end.
 * Rewards are parsed into a table, RewardOf finds a place in it and DecideTournamentPayout weighs
 * it against the season's points. IsScheduledRound and IsRoundPaid protect the round's end, by
 * which a payment is marked.
 */
#include "competition/tournament.hpp"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "competition/crown_rules.hpp"
#include "online/json_numbers.hpp"
#include "platform/preferences.hpp"

namespace dizava {
namespace {

using nlohmann::json;
using enum TournamentStatus;
using enum TournamentButtonStatus;

json ParseObject(std::string_view reply) {
    json fields = ParseJson(reply);
    if (!fields.is_object()) throw MalformedJson("the tournament's reply is not an object");
    return fields;
}

int RequiredInt(const json& fields, const char* key) {
    return ToInt32(FieldAt(fields, key), key);
}

void SetPhase(Tournament& tournament, TournamentStatus phase, TournamentButtonStatus look) {
    tournament.TournamentStatus = phase;
    tournament.TournamentButtonStatus = look;
}

/// The reply for a player who has joined.
Tournament WithTimedReply(Tournament tournament, const json& fields, int64_t now) {
    // The tournament is a copy, so an exception on any field leaves the caller's object unchanged.
    const int endActive = RequiredInt(fields, "end_active"), endTime = RequiredInt(fields, "end_time");
    // A round's reward is marked by its end, so an end that moves must not make a new round of an old one.
    if (!IsScheduledRound(endActive, endTime)) throw MalformedJson("the round is not one of the schedule's");
    tournament.Rank = RequiredInt(fields, "rank");
    tournament.Score = RequiredInt(fields, "score");
    const json& id = FieldAt(fields, "tournament_id");
    if (id.is_null()) throw MalformedJson("\"tournament_id\" is missing");
    // An id that is not a string, such as a number, is kept as its JSON text.
    tournament.TournamentId = id.is_string() ? id.get<std::string>() : DumpJson(id);
    tournament.EndActiveDateInSeconds = endActive;
    if (now < endActive) SetPhase(tournament, competitionTime, ShowWithCounter);
    if (endActive < now && now < endTime) SetPhase(tournament, resultTime, ShowWithResultTitle);
    return tournament;
}

}  // namespace

bool IsScheduledRound(int64_t endActive, int64_t endTime) {
    // The remainder of a negative time is negative in C++, so a week is added and the remainder
    // taken again: -1 becomes the week's last second.
    const int64_t inTheWeek = ((endActive % secondsOfARoundWeek) + secondsOfARoundWeek) % secondsOfARoundWeek;
    return inTheWeek == roundEndInTheWeek && endTime == endActive + roundResultSeconds;
}

bool IsRoundPaid(std::string_view mark, int64_t endActive) {
    // Takes the text after the last space, or the whole mark if there is none, as rfind's npos
    // plus 1 wraps to 0.
    const std::string_view end = mark.substr(mark.rfind(' ') + 1);
    int64_t paidEnd = 0;
    const auto [rest, error] = std::from_chars(end.data(), end.data() + end.size(), paidEnd);
    // The whole word must be a number. A mark ending in 500 covers rounds that end at 500 or
    // earlier, but not 501; an empty or unreadable mark pays for none.
    return error == std::errc() && rest == end.data() + end.size() && !end.empty() && endActive <= paidEnd;
}

void Tournament::IncreaseScore(int scoreToAdd) {
    if (!IsRunning()) return;
    ScoreInLevel += scoreToAdd;
    // Saved at every gain, so the stored value keeps up with the level's score.
    Prefs().SetInt("TournamentLevelScore", ScoreInLevel);
}

std::optional<int> Tournament::Apply(std::string_view reply, int64_t now) {
    constexpr const char* remainingKey = "RemainingTimeForNextTournament";
    const json fields = ParseObject(reply);
    const json& exist = FieldAt(fields, "exist");
    std::optional<int> remaining;
    // The field is compared as text, "true" or "false"; a JSON boolean matches neither, and the
    // phase then stays as it was.
    if (exist == "false") {
        if (fields.contains(remainingKey))
            remaining = RemainingTimeForNextTournament = RequiredInt(fields, remainingKey);
        SetPhase(*this, idleTime, Hide);
    } else if (exist == "true") {
        // Without all three times the reply is taken as a round the player has not joined.
        if (fields.contains("start_active") && fields.contains("end_active") && fields.contains("end_time")) {
            *this = WithTimedReply(*this, fields, now);
        } else {
            SetPhase(*this, competitionTime, ShowWithNewTitle);
            Score = 0;  // the last round's total must not be carried into this one
        }
    }
    Ready = true;
    return remaining;
}

TournamentRewards ParseTournamentRewards(std::string_view reply) {
    const json table = ParseObject(reply);
    TournamentRewards rewards;
    // Amounts are clamped on reading, so a coin value of -5 becomes 0 and a crown value above
    // maxCrownPoints becomes that maximum.
    for (const auto& [place, reward] : table.items())
        rewards[place] = {std::clamp(Int32At(reward, "coin", 0), 0, largestTournamentCoins),
                          std::clamp(Int32At(reward, "crown", 0), 0, maxCrownPoints)};
    return rewards;
}

std::optional<TournamentReward> RewardOf(const TournamentRewards& rewards, int place) {
    // Place 3 is looked up as rank_3; a place without an entry gives nullopt, not an empty reward.
    const auto entry = rewards.find(fmt::format("rank_{}", place));
    return entry == rewards.end() ? std::nullopt : std::optional(entry->second);
}

TournamentPayout DecideTournamentPayout(TournamentReward reward, int seasonPoints) {
    // Only points already at the cap are converted. One point below it, the whole crown reward is
    // still given as crown points. The converted coins are reported apart from the reward's own
    // coins.
    const bool atCap = seasonPoints >= maxCrownPoints;
    return {.coins = reward.coin,
            .crownPoints = reward.crown,
            .atCap = atCap,
            .convertedCoins = atCap ? reward.crown * coinsForACrownPointAtTheCap : 0};
}

}  // namespace dizava
