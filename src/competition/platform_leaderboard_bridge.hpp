#pragma once

#include "progress/singletons.hpp"

namespace dizava {

/// The way to the platform's own leaderboard, which is apart from the game's.
class LeaderBoardManager final : public PersistentSingleton<LeaderBoardManager> {
public:
    std::string LeaderboardIdForAndroid;

    /// Only counts the tap; the platform's board is not shown.
    void ShowLeaderboard();
    /// Does nothing unless the platform's user is signed in.
    void ReportScore(int64_t score) { Run(Report(score)); }
    void AuthenticateToGameCenter() {}

    void Start() override;

private:
    Sequence Report(int64_t score);
};

}  // namespace dizava
