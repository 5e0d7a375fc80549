#pragma once

#include <string>

#include "engine/component.hpp"

namespace dizava {

/// What "post_leaderboard_score" is sent.
struct PlayerScore {
    int GlobalScore = -1;
    int MontlyScore = -1;
    std::string Location = "OTHERS";

    std::string ToJson() const;
};

/// Keeps the month's score, posts the scores, and words the change of place for the finish panel.
class LeaderboardDataController final : public Component {
public:
    static inline Ref<LeaderboardDataController> instance;

    int MontlyScore = 0;
    /// The last known place on the region's monthly board; 0 until there is one.
    int PreRankRegionMonthly = 0;
    int LastSubmitedMonthlyScore = 0;

    /// The result of the latest level's post. `Proggress` is the number of places gained.
    bool LeaderboardRankDataReady = false;
    int Proggress = 0;
    std::string RankNotiText;

    void InitMontlyScore();
    /// Adds a level's points.
    void SaveMontlyScore(int points);
    /// Sets the score, and the month that it belongs to.
    void StoreMonth(int month, int score);
    /// Starts the score again when the server is in another month.
    void PrepareMontlyScore();

    void PostScores() { Run(PostLevelEnd()); }
    /// Posts zeros, to learn the player's place.
    void PostScoresForGetFirstRanks() { Run(PostBaseline()); }
    /// Posts what was earned without a connection.
    void SubmitScoreAfterConnectAsync();
    void ResetSettings();

    void Awake() override;

private:
    PlayerScore CurrentScores() const;
    Sequence PostLevelEnd();
    Sequence PostBaseline();
    /// Gives the new place; nothing when the post was skipped or failed.
    Task<std::optional<int>> Post(PlayerScore scores);
    void WordProgress();
};

}  // namespace dizava
