#pragma once

#include <map>

#include "competition/tournament.hpp"
#include "platform/backend_types.hpp"
#include "progress/singletons.hpp"

namespace dizava {

enum class LeaderboardStatus { Pending = 0, Ready = 1, Nodata = 2, Error = 3, None = 4 };
using FriendsListStatus = LeaderboardStatus;

/// A list of records with the users behind them, as last fetched.
class Board : public Referable {
public:
    using Records = std::vector<nakama::Record>;

    std::string LeaderboardId;
    dizava::LeaderboardStatus LeaderboardStatus = LeaderboardStatus::Pending;
    Records LeaderboardRecords;
    std::map<std::string, nakama::User> LeaderboardUsers;

    /// Starts a fetch, in place of one that is under way; it ends as Ready, Nodata or Error.
    void GetLeaderboardRecords();
    /// A blank user when the server did not send the owner.
    nakama::User UserOf(const nakama::Record& record) const;

protected:
    /// Gives the rows in order, or throws.
    virtual Task<Records> ListRecords() = 0;
    virtual Sequence LoadUsersOf(Records records);
    virtual void Clear();
    Sequence LoadUsers(std::vector<std::string> ids);

private:
    Sequence Fetch();

    SequenceHandle fetching_;
};

/// A world or region board: the top page, and then the next one or the records around the player.
class BasicLeaderboardController final : public Board {
public:
    int TopLimit = 100, AroundYouLimit = 100;
    /// There is a gap after row TopLimit.
    bool UseSeparator = false;
    /// As last found; -1 until then.
    int YourRank = -1;

private:
    Task<Records> ListRecords() override;
};

/// A board cut down to the player and their friends.
class BasicFriendsLeaderboardController final : public Board {
public:
    /// The most rows shown.
    int Limit = 30;
    dizava::FriendsListStatus FriendsListStatus = FriendsListStatus::None;
    /// Kept from fetch to fetch, unless one finds nothing.
    std::optional<std::vector<nakama::Friend>> Friends;

    Sequence LoadFriendsAsync();

private:
    Task<Records> ListRecords() override;
    Sequence LoadUsersOf(Records records) override;
    void Clear() override;
};

/// The tournament's records, and what each place earns.
class BasicTournamentListController final : public Board {
public:
    int Limit = 100;
    TournamentRewards tournamentRewards;

    void GetLeaderboardRecords(const std::string& LeaderboardIdParam);
    void GetTournamentRewards();
    /// Starts a fetch when the table is empty.
    const TournamentRewards& TournamentRewars();

private:
    Task<Records> ListRecords() override;
    Sequence FetchRewards();
};

class LeaderboardsController final : public SingletonBehaviour<LeaderboardsController> {
public:
    BasicLeaderboardController MonthlyGlobalLeaderboardController, MonthlyRegionLeaderboardController;
    BasicLeaderboardController AllTimeGlobalLeaderboardController, AllTimeRegionLeaderboardController;
    BasicFriendsLeaderboardController MonthlyFriendsLeaderboardController,
        AllTimeFriendsLeaderboardController;

    /// Gives the boards their ids, by the account's present region.
    void SetUpLeaderboards();

private:
    static void SetUpBasicLeaderboard(BasicLeaderboardController& board, std::string id);
    static void SetUpBasicFriendsLeaderboard(BasicFriendsLeaderboardController& board, std::string id);
};

}  // namespace dizava
