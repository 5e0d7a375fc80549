#pragma once

#include <map>
#include <optional>
#include <string>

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
    /// Takes in a status reply at the server's time `now`, or throws MalformedJson and changes nothing. Gives
    /// the seconds until the next tournament when the reply tells them.
    std::optional<int> Apply(std::string_view reply, int64_t now);
};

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
