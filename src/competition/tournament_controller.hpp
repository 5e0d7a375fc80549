#pragma once

#include "competition/tournament.hpp"
#include "progress/singletons.hpp"

namespace dizava {

/// Owns the tournament's state, and makes the calls that change it. Failures are logged.
class TournamentController final : public SingletonBehaviour<TournamentController> {
public:
    /// The number of completed levels from which a player takes part.
    static constexpr int startLevel = 9;

    Tournament tournament;

    void CheckAndSetTournamentStatus();
    /// Asks for the status and applies it; gives whether the server answered, readably or not.
    Task<bool> RequestStatus() { return CallForStatus("get_tournament_status"); }
    /// Applies a status reply and refreshes the button and the star panel; false when it is unreadable.
    bool UpdateTournamentStatus(const std::string& responseString);
    void SetTournametStatusForRecentlyStartedTournament() { Run(AnnounceStart()); }

    /// At a level's end: joins the tournament, or writes the new total.
    void HandleTournamentStuff() { Run(SendStars()); }
    void OnclickJoinTournamentButton();

    /// The game pays a reward before the server hears of it, so the device remembers the round it paid for.
    bool IsRewardPaid() const;
    void MarkRewardPaid();
    /// Tells the server that the reward was collected, and uploads the crown points.
    void RewardTournamentPlayer() { Run(ReportReward()); }

private:
    Task<bool> CallForStatus(std::string function);
    Sequence AnnounceStart();
    Sequence SendStars();
    Sequence Join(int total);
    Sequence WriteTotal(int total);
    Sequence ReportReward();
    std::string RoundMark() const;

    SequenceHandle startCheck_;
};

inline Tournament& CurrentTournament() {
    return TournamentController::instance->tournament;
}

class TournamentDataController final : public SingletonBehaviour<TournamentDataController> {
public:
    int TournamentScore = 0;

    void InitScore() { TournamentScore = 20; }
};

}  // namespace dizava
