#pragma once

#include "competition/player_row.hpp"

namespace dizava {

/// A row of a leaderboard.
class LeaderboardEntry : public PlayerRow {
public:
    nakama::Record leaderboardRecord;

    /// Shows the record's own place, unless `rank` is given.
    virtual void SetButton(const nakama::User& user, const nakama::Record& record,
                           std::optional<int> rank = {});
};

/// A row of the tournament, which also shows what its place earns.
class TournamentEntry final : public LeaderboardEntry {
public:
    Wired<Ref<Node>> BigCoinPack{"BigCoinPack"};
    Wired<Ref<Node>> SmallCoinPack{"SmallCoinPack"};
    Wired<Ref<Node>> CoinRewardAmountContainer{"CoinRewardAmountContainer"};
    Wired<Ref<Node>> CrownRewardAmountContainer{"CrownRewardAmountContainer"};
    Wired<Ref<Text>> RewardCoinAmountText{"RewardCoinAmountText"};
    Wired<Ref<Text>> NoCoinRewardText{"NoCoinRewardText"};
    Wired<Ref<Text>> RewardCrownAmountText{"RewardCrownAmountText"};
    Wired<Ref<Text>> NoCrownRewardText{"NoCrownRewardText"};

    void SetButton(const nakama::User& user, const nakama::Record& record, std::optional<int> rank) override;

private:
    void SetCoinReward(int coins);
    void SetCrownReward(int points);
};

}  // namespace dizava
