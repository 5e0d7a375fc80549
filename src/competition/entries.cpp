/*
 * Fills list rows from a user and a record. A tournament row first does what a plain row does,
 * then looks up its place in the rewards table held by the tournament's list, so that table should
 * be loaded before rows are filled.
 */
#include "competition/entries.hpp"

#include "competition/tournament_ui_controller.hpp"
#include "engine/text.hpp"
#include "online/nakama_session_manager.hpp"

namespace dizava {
namespace {

// Shows either the amount or a dash: 5 gives "x5", while 0 hides the cell and leaves "-".
void ShowAmount(int amount, Node& cell, Text& amountText, Text& noneText) {
    cell.SetActive(amount > 0);
    amountText.text = Markup(fmt::format("x{}", amount));
    noneText.text = Markup(amount > 0 ? "" : "-");
}

}  // namespace

void LeaderboardEntry::SetButton(const nakama::User& user, const nakama::Record& record,
                                 std::optional<int> rank) {
    leaderboardRecord = record;
    // The last argument tells whether the row is the signed-in player's own.
    ShowRow(user, rank.value_or(record.Rank), record.Score, record.OwnerId == Online().UserId());
}

void TournamentEntry::SetButton(const nakama::User& user, const nakama::Record& record,
                                std::optional<int> rank) {
    LeaderboardEntry::SetButton(user, record, rank);
    const std::optional<TournamentReward> reward =
        RewardOf(TournamentUIController::instance->basicTournamentListController.tournamentRewards, Rank);
    // A place outside the table is no error; both rewards then count as 0 and show dashes.
    if (!reward) {
        LogInfo("{} has no entry in the rewards table", Rank);
        SetRank(Rank, false);
    }
    SetCoinReward(reward ? reward->coin : 0);
    SetCrownReward(reward ? reward->crown : 0);
}

void TournamentEntry::SetCoinReward(int coins) {
    // Exactly one pack is active: the big one for places 1 to 3, the small one from 4 on.
    BigCoinPack->SetActive(Rank <= 3);
    SmallCoinPack->SetActive(Rank > 3);
    ShowAmount(coins, *CoinRewardAmountContainer, *RewardCoinAmountText, *NoCoinRewardText);
}

void TournamentEntry::SetCrownReward(int points) {
    ShowAmount(points, *CrownRewardAmountContainer, *RewardCrownAmountText, *NoCrownRewardText);
}

}  // namespace dizava
