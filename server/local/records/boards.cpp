/*
 * Runs leaderboards and tournaments from stored rules and records. The current round is worked out
 * from the rules and the clock at each lookup, so a reset needs no job: after an expiry FindBoard
 * gives a new one, and the old round's records stop matching the queries. Ranks come from
 * world.rankings, an in-memory copy of a round's standings that RankingOf loads from the table.
 * StoreRecord and DeleteRecord change both table and copy, and drop the copy on a rollback.
 */
#include "local/records/boards.hpp"

#include "local/records/cron.hpp"

namespace dizava::server {
namespace {

constexpr const char* outsideDuration = "tournament outside of duration";

// With a reset each midnight and a duration of one hour, a lookup at 10:00 on Tuesday gives a
// round that started at 00:00, stopped taking scores at 01:00 and expires at 00:00 on Wednesday.
// Without a reset there is a single round from the start time to the end time.
Board CurrentRound(const BoardRules& rules, int64_t now) {
    Board board{rules, rules.startTime, 0, rules.endTime};
    if (!rules.reset.empty()) {
        const Cron cron(rules.reset);
        board.startActive = cron.AtOrBefore(now);
        // Until the schedule first comes round after the start time, the board shows that coming
        // round, so startActive can lie in the future. After gives a strictly later time, and the
        // minus one lets a reset exactly at the start time count.
        if (board.startActive < rules.startTime) board.startActive = cron.After(rules.startTime - 1);
        board.expiry = cron.After(board.startActive);
        if (rules.endTime != 0) board.expiry = std::min(board.expiry, rules.endTime);
    }
    board.endActive = board.startActive + rules.duration;
    // An expiry of 0 means never and has to stay out of the minimum, or it would put the end of
    // the round at 0.
    if (board.expiry != 0) board.endActive = std::min(board.endActive, board.expiry);
    return board;
}

bool HasEnded(const Board& board, int64_t now) {
    return board.endTime != 0 && now >= board.endTime;
}

Standing StandingOf(const json& record) {
    return {IntegerAt(record, "score"), IntegerAt(record, "subscore"), TextAt(record, "owner_id")};
}

// Holds one round per board: a miss drops the board's other rounds before loading this one. A
// returned reference must therefore not be kept across a call for another round of the same board.
Ranking& RankingOf(World& world, const Board& board) {
    const std::pair key(board.id, board.expiry);
    if (const auto known = world.rankings.find(key); known != world.rankings.end()) return known->second;
    std::erase_if(world.rankings, [&](const auto& round) { return round.first.first == board.id; });
    std::vector<Standing> standings;
    world.db.Each(
        "SELECT score, subscore, owner_id FROM records WHERE leaderboard_id = ? AND expiry_time = ?",
        {board.id, board.expiry}, [&](const json& row) { standings.push_back(StandingOf(row)); });
    return world.rankings.emplace(key, std::move(standings)).first->second;
}

/// Null when there is none.
json FindRecord(World& world, const Board& board, const std::string& ownerId) {
    json record = world.db.Row(
        "SELECT *, 1000000 AS max_num_score FROM records WHERE leaderboard_id = ? AND expiry_time = ? AND "
        "owner_id = ?",
        board.id, board.expiry, ownerId);
    // IndexOf counts from 0 and ranks from 1. The lookup goes by the stored score, subscore and
    // owner, so the table and the ranking have to agree.
    if (!record.is_null()) record["rank"] = RankingOf(world, board).IndexOf(StandingOf(record)) + 1;
    return record;
}

/// Replaces `old`, which may be null.
void StoreRecord(World& world, const Board& board, const Player& owner, const Score& score, const json& old,
                 int64_t writes) {
    // Fetched before the write on purpose. If the ranking were first loaded after the REPLACE, it
    // would already hold the new standing, and Add would enter it again.
    Ranking& ranking = RankingOf(world, board);
    // After a rollback the ranking would hold a score that the table lacks, so it is dropped and
    // loaded afresh at the next use. The key is captured by value because the board may be gone by
    // then.
    world.db.AfterRollback([&world, key = std::pair(board.id, board.expiry)] { world.rankings.erase(key); });
    // New metadata wins, then the old record's, then the empty object from the coalesce. The
    // creation time likewise carries over from the old record.
    const json metadata = score.metadata.is_null() ? FieldAt(old, "metadata") : score.metadata;
    world.db.Run("REPLACE INTO records VALUES (?, ?, ?, ?, ?, ?, ?, coalesce(?, '{}'), ?, ?)", board.id,
                 board.expiry, owner.id, owner.username, score.score, score.subscore, writes, metadata,
                 IntegerAt(old, "create_time", world.Now()), world.Now());
    if (!old.is_null()) ranking.Remove(StandingOf(old));
    ranking.Add({score.score, score.subscore, owner.id});
}

json Page(World& world, const Board& board, int64_t first, int limit) {
    const Ranking& ranking = RankingOf(world, board);
    json records = json::array();
    for (int64_t index = first; index < std::min(first + limit, ranking.Size()); ++index)
        records.push_back(FindRecord(world, board, ranking.At(index).OwnerId()));
    return records;
}

}  // namespace

void CreateBoard(World& world, const BoardRules& rules) {
    CurrentRound(rules, world.Now());  // refuses a bad schedule
    world.db.Run("INSERT OR IGNORE INTO boards VALUES (?, ?, ?, ?, ?, ?, ?)", rules.id, rules.authoritative,
                 rules.reset, rules.duration, rules.startTime, rules.endTime, rules.joinRequired);
}

std::optional<Board> FindBoard(World& world, const std::string& id) {
    const json row = world.db.Row("SELECT * FROM boards WHERE id = ?", id);
    if (row.is_null()) return std::nullopt;
    return CurrentRound(
        {id, IntegerAt(row, "authoritative") != 0, TextAt(row, "reset"), IntegerAt(row, "duration"),
         IntegerAt(row, "start_time"), IntegerAt(row, "end_time"), IntegerAt(row, "join_required") != 0},
        world.Now());
}

Board RequireLeaderboard(World& world, const std::string& id) {
    const auto board = FindBoard(world, id);
    if (!board) throw Refusal(Code::NotFound, "Leaderboard not found.", "leaderboard not found");
    return *board;
}

Board RequireTournament(World& world, const std::string& id) {
    const auto board = FindBoard(world, id);
    if (!board || board->duration == 0)
        throw Refusal(Code::NotFound, "Tournament not found.", "tournament not found");
    if (HasEnded(*board, world.Now()))
        throw Refusal(Code::NotFound, "Tournament has ended.", outsideDuration);
    return *board;
}

json DescribeTournament(World& world, const Board& tournament) {
    const int64_t now = world.Now();
    // The size counts the round's records, including the zero scores that joining stores.
    json shape{{"id", tournament.id},
               {"duration", tournament.duration},
               {"start_time", tournament.startTime},
               {"start_active", tournament.startActive},
               {"end_active", tournament.endActive},
               {"can_enter", tournament.startActive <= now && now < tournament.endActive},
               {"size", RankingOf(world, tournament).Size()}};
    if (!tournament.reset.empty()) shape["next_reset"] = tournament.expiry;
    if (tournament.endTime != 0) shape["end_time"] = tournament.endTime;
    return shape;
}

json WriteRecord(World& world, const Board& board, const Player& owner, const Score& score) {
    Require(score.score >= 0 && score.subscore >= 0, "Invalid score, must be >= 0.");
    const json old = FindRecord(world, board, owner.id);
    // With 50 and subscore 3 on record, 50 with 5 replaces it, while 40 with 9 or the same 50 with
    // 3 gives back the old record and leaves num_score as it was.
    if (!old.is_null() && Standing(score.score, score.subscore, owner.id) <= StandingOf(old)) return old;
    StoreRecord(world, board, owner, score, old, IntegerAt(old, "num_score") + 1);
    // Read again so that the answer carries the rank after the change.
    return FindRecord(world, board, owner.id);
}

void DeleteRecord(World& world, const Board& board, const std::string& ownerId) {
    const json old = FindRecord(world, board, ownerId);
    if (old.is_null()) return;
    // As in StoreRecord, the ranking is loaded while the row still exists; a later load would lack
    // the standing that Remove is to take out.
    Ranking& ranking = RankingOf(world, board);
    world.db.AfterRollback([&world, key = std::pair(board.id, board.expiry)] { world.rankings.erase(key); });
    world.db.Run("DELETE FROM records WHERE leaderboard_id = ? AND expiry_time = ? AND owner_id = ?",
                 board.id, board.expiry, ownerId);
    ranking.Remove(StandingOf(old));
}

// Joining stores a record with zero scores and zero writes, and WriteTournamentRecord looks for
// that record. Only the end of the round is checked, so players can join before it starts. Records
// belong to one expiry, so each new round has to be joined again.
void JoinTournament(World& world, const std::string& id, const Player& player) {
    const Board tournament = RequireTournament(world, id);
    if (world.Now() >= tournament.endActive) throw Refusal(Code::FailedPrecondition, outsideDuration);
    if (tournament.joinRequired && FindRecord(world, tournament, player.id).is_null())
        StoreRecord(world, tournament, player, {}, nullptr, 0);
}

json WriteTournamentRecord(World& world, const std::string& callerId, const std::string& id,
                           const Player& owner, const Score& score) {
    const auto board = FindBoard(world, id);
    const int64_t now = world.Now();
    if (!board || board->duration == 0 || HasEnded(*board, now))
        throw Refusal(Code::NotFound, "Tournament not found or has ended.", "tournament not found");
    if (board->authoritative && callerId != serverId)
        throw Refusal(Code::PermissionDenied, "Tournament only allows authoritative score submissions.");
    if (now < board->startActive || now >= board->endActive)
        throw Refusal(Code::FailedPrecondition, "Tournament is not active and cannot accept new scores.",
                      outsideDuration);
    if (board->joinRequired && FindRecord(world, *board, owner.id).is_null())
        throw Refusal(Code::FailedPrecondition, "Must join tournament before attempting to write value.",
                      "required to join before writing tournament record");
    return WriteRecord(world, *board, owner, score);
}

json ListRecords(World& world, const Board& board, const std::vector<std::string>& ownerIds, int limit,
                 const std::string& cursor) {
    // The expiry is part of the scope, which ties a cursor to the round it was made in.
    const std::string scope = board.id + "/" + std::to_string(board.expiry);
    const int64_t first = ReadCursor(scope, cursor);
    json list{{"records", Page(world, board, first, limit)}, {"owner_records", json::array()}};
    for (const std::string& ownerId : ownerIds) {
        json record = FindRecord(world, board, RequireUuid(ownerId, "One or more owner IDs are invalid."));
        if (!record.is_null()) list["owner_records"].push_back(std::move(record));
    }
    // With 25 records, a limit of 10 and first at 10, the next cursor points to 20 and the
    // previous one to 0. From 20 there is no next, as 30 is past the end.
    if (limit > 0 && first + limit < RankingOf(world, board).Size())
        list["next_cursor"] = MakeCursor(scope, first + limit);
    if (limit > 0 && first > 0) list["prev_cursor"] = MakeCursor(scope, std::max<int64_t>(0, first - limit));
    return list;
}

json RecordsAround(World& world, const Board& board, const std::string& ownerId, int limit) {
    const json record = FindRecord(world, board, RequireUuid(ownerId, "Invalid owner ID provided."));
    if (record.is_null()) return json::array();
    // With 20 records and a limit of 5, rank 10 gives 9 - 2 = 7, so ranks 8 to 12 are shown. Rank
    // 20 gives 17, which is capped at 15 to fill the page with ranks 16 to 20. When there are
    // fewer records than the limit, the cap is negative and the page starts at 0.
    const int64_t centred = IntegerAt(record, "rank") - 1 - (limit - 1) / 2;
    return Page(world, board, std::max<int64_t>(0, std::min(centred, RankingOf(world, board).Size() - limit)),
                limit);
}

}  // namespace dizava::server
