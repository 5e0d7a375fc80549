#pragma once

#include "local/records/world.hpp"

/// Leaderboards and tournaments. All of them rank the highest first and keep each owner's best score.
namespace dizava::server {

struct BoardRules {
    std::string id;
    /// Only server functions may write.
    bool authoritative = false;
    /// A cron schedule, or empty for never.
    std::string reset;
    /// How long a tournament's round takes scores; 0 for a leaderboard.
    int64_t duration = 0;
    int64_t startTime = 0;
    /// 0 for never.
    int64_t endTime = 0;
    bool joinRequired = false;
};

/// A board in its current round.
struct Board : BoardRules {
    int64_t startActive = 0, endActive = 0;
    /// When the round's records go; 0 for never.
    int64_t expiry = 0;
};

struct Score {
    int64_t score = 0, subscore = 0;
    /// A JSON object as text, or null to keep the record's.
    json metadata;
};

/// Changes nothing when the id is taken.
void CreateBoard(World& world, const BoardRules& rules);
std::optional<Board> FindBoard(World& world, const std::string& id);
Board RequireLeaderboard(World& world, const std::string& id);
Board RequireTournament(World& world, const std::string& id);
json DescribeTournament(World& world, const Board& tournament);

/// Gives the owner's record with its rank, improved or not.
json WriteRecord(World& world, const Board& board, const Player& owner, const Score& score);
/// Deleting a record that is not there does nothing.
void DeleteRecord(World& world, const Board& board, const std::string& ownerId);
void JoinTournament(World& world, const std::string& id, const Player& player);
json WriteTournamentRecord(World& world, const std::string& callerId, const std::string& id,
                           const Player& owner, const Score& score);

/// Gives records, owner_records, next_cursor and prev_cursor; with a limit of 0, the owners' records alone.
json ListRecords(World& world, const Board& board, const std::vector<std::string>& ownerIds, int limit,
                 const std::string& cursor);
json RecordsAround(World& world, const Board& board, const std::string& ownerId, int limit);

}  // namespace dizava::server
