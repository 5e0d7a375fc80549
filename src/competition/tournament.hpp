#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The state of the tournament, whose timing the server alone decides, and the reading of its replies.
namespace dizava {

enum class TournamentStatus { idleTime = 0, competitionTime = 1, resultTime = 2 };

enum class TournamentButtonStatus {
    None = 0,
    Hide = 1,
    /// Running, and the player has joined.
    ShowWithCounter = 2,
    /// Running, and the player has not joined yet.
    ShowWithNewTitle = 3,
    ShowWithResultTitle = 4,
    ShowWithNoInternet = 5,
};

struct Tournament {
    dizava::TournamentStatus TournamentStatus = TournamentStatus::idleTime;
    dizava::TournamentButtonStatus TournamentButtonStatus = TournamentButtonStatus::None;
    /// In unix seconds. Rounds may share an id; this tells them apart.
    int EndActiveDateInSeconds = 0;
    std::string TournamentId;
    int RemainingTimeForNextTournament = 0;
    /// The total that the server knows, and the stars of the level being played.
    int Score = 0, ScoreInLevel = 0;
    int Rank = 0;
    /// A reply has been applied since the last request started.
    bool Ready = false;

    bool IsRunning() const { return TournamentStatus == TournamentStatus::competitionTime; }
    /// Stars count only while the tournament runs.
    void IncreaseScore(int scoreToAdd);
    /// Takes in a status reply at the server's time `now`, or throws MalformedJson and changes nothing; a
    /// round that is not on the schedule is such a reply. Gives the seconds until the next tournament when
    /// the reply tells them.
    std::optional<int> Apply(std::string_view reply, int64_t now);
};

/// The rounds' fixed schedule: a round takes stars from Monday 00:00 UTC until Saturday 21:00, and shows its
/// results for a day after that.
inline constexpr int64_t secondsOfARoundWeek = 7 * 86400;
inline constexpr int64_t roundResultSeconds = 86400;
/// Where in a week (from Thursday 00:00 UTC, as unix time counts) a round stops taking stars.
inline constexpr int64_t roundEndInTheWeek = (4 * 86400 + 141 * 3600) % secondsOfARoundWeek;
/// Whether these ends of the active phase and of the results are those of a round of the schedule.
bool IsScheduledRound(int64_t endActive, int64_t endTime);

/// Whether the mark of the last reward paid, "user tournament end", covers the round that stops taking stars
/// at `endActive`: the same round or a later one. Rounds are told apart by their ends alone, since the
/// schedule is fixed.
bool IsRoundPaid(std::string_view mark, int64_t endActive);

struct TournamentReward {
    int coin = 0, crown = 0;
};

/// Ten times what the first place wins: more than this is no reward the game would give.
inline constexpr int largestTournamentCoins = 5000;

/// By "rank_1", "rank_2" and so on.
using TournamentRewards = std::map<std::string, TournamentReward>;
/// Throws MalformedJson. Amounts are brought within 0 and `largestTournamentCoins` coins or a season's crown
/// points, whatever the server says.
TournamentRewards ParseTournamentRewards(std::string_view reply);
std::optional<TournamentReward> RewardOf(const TournamentRewards& rewards, int place);

/// A season at its cap takes no more points: each one comes as this many coins instead.
inline constexpr int coinsForACrownPointAtTheCap = 10;

/// What collecting a reward pays, decided before any of it is shown.
struct TournamentPayout {
    int coins = 0;
    /// Added to the season's points, which stop at the cap.
    int crownPoints = 0;
    /// The season was at its cap already, and its points become `convertedCoins`.
    bool atCap = false;
    int convertedCoins = 0;

    bool operator==(const TournamentPayout&) const = default;
};
/// `seasonPoints` are the season's crown points before the reward.
TournamentPayout DecideTournamentPayout(TournamentReward reward, int seasonPoints);

}  // namespace dizava
