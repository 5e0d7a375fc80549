/*
 * Carries out the Lua calls on leaderboards and tournaments. Each function reads its arguments by
 * position, hands the work to the board records and packs what comes back as Lua results. Both
 * kinds are a Board, and a duration above 0 is what makes one a tournament here. The table at the
 * end ties the Lua names to the functions.
 */
#include "local/lua/calls.hpp"
#include "local/records/boards.hpp"

namespace dizava::server {
namespace {

using Results = LuaCall::Results;

// Both create functions have these two at positions 3 and 4, and leaving them out means the
// supported kind.
void RequireBestFirst(const Arguments& arguments) {
    Require(arguments.TextOr(3, "desc") == "desc" && arguments.TextOr(4, "best") == "best",
            "the local server has only boards of the kind \"desc\", \"best\"");
}

Player OwnerOf(const Arguments& arguments) {
    return {arguments.Id(2), arguments.TextOr(3, "")};
}

// Numbers left out count as 0. The last part is JSON text, or null when left out.
Score ScoreOf(const Arguments& arguments) {
    return {arguments.IntegerOr(4, 0), arguments.IntegerOr(5, 0), arguments.Encoded(6)};
}

// Argument 2 left out means false here, but true in CreateTournament.
Results CreateLeaderboard(World& world, const Arguments& arguments) {
    RequireBestFirst(arguments);
    CreateBoard(world, {arguments.Text(1), arguments.FlagOr(2, false), arguments.TextOr(5, "")});
    return {};
}

Results CreateTournament(World& world, const Arguments& arguments) {
    RequireBestFirst(arguments);
    // A tournament without a duration would be passed over by TournamentsById.
    Require(arguments.IntegerOr(5, 0) > 0, "duration must be > 0");
    // A limit is refused rather than ignored; 0 and nil both mean none.
    Require(arguments.IntegerOr(13, 0) == 0 && arguments.IntegerOr(14, 0) == 0,
            "the local server has no limits on a tournament's size or number of scores");
    // A start of 0 or nil means now, while an end of 0 is passed on as it is.
    const int64_t start = arguments.IntegerOr(11, 0);
    CreateBoard(world, {.id = arguments.Text(1),
                        .authoritative = arguments.FlagOr(2, true),
                        .reset = arguments.TextOr(6, ""),
                        .duration = arguments.IntegerOr(5, 0),
                        .startTime = start == 0 ? world.Now() : start,
                        .endTime = arguments.IntegerOr(12, 0),
                        .joinRequired = arguments.FlagOr(15, false)});
    return {};
}

// Unknown ids and plain leaderboards are skipped, so the result can be shorter than the list: of
// three ids, one unknown and one a leaderboard, one tournament comes back.
Results TournamentsById(World& world, const Arguments& arguments) {
    json tournaments = json::array();
    for (const json& id : arguments.List(1))
        if (const auto board = FindBoard(world, id.get<std::string>()); board && board->duration > 0)
            tournaments.push_back(DescribeTournament(world, *board));
    return Single(tournaments);
}

// The lookup is a template argument because LuaCall holds a plain function pointer, which has no
// room for a captured one.
template <Board (*require)(World&, const std::string&)>
Results List(World& world, const Arguments& arguments) {
    const int64_t limit = arguments.IntegerOr(3, 0);
    // Checked before the limit is narrowed to int below. Left out, it is 0.
    Require(limit >= 0 && limit <= 10000, "limit must be 0-10000");
    Board board = require(world, arguments.Text(1));
    // This changes the local copy alone, so one call can list another period while the stored
    // board keeps its expiry.
    if (arguments.IntegerOr(5, 0) != 0) board.expiry = arguments.IntegerOr(5, 0);
    // Not const, because reading an absent key then gives null, and the four results keep their
    // positions.
    json list = ForFunction(
        ListRecords(world, board, arguments.Ids(2), static_cast<int>(limit), arguments.TextOr(4, "")));
    return {list["records"], list["owner_records"], list["next_cursor"], list["prev_cursor"]};
}

Results WriteToLeaderboard(World& world, const Arguments& arguments) {
    const Board board = RequireLeaderboard(world, arguments.Text(1));
    return Single(ForFunction(WriteRecord(world, board, OwnerOf(arguments), ScoreOf(arguments))));
}

Results DeleteFromLeaderboard(World& world, const Arguments& arguments) {
    DeleteRecord(world, RequireLeaderboard(world, arguments.Text(1)), arguments.Id(2));
    return {};
}

// The write is made under serverId; the record's owner comes from the arguments.
Results WriteToTournament(World& world, const Arguments& arguments) {
    return Single(ForFunction(
        WriteTournamentRecord(world, serverId, arguments.Text(1), OwnerOf(arguments), ScoreOf(arguments))));
}

// Unlike OwnerOf, this insists on a name that is not empty.
Results Join(World& world, const Arguments& arguments) {
    JoinTournament(world, arguments.Text(1), {arguments.Id(2), arguments.Text(3)});
    return {};
}

constexpr LuaCall calls[] = {
    {"leaderboard_create", CreateLeaderboard},
    {"leaderboard_record_write", WriteToLeaderboard},
    {"leaderboard_record_delete", DeleteFromLeaderboard},
    {"leaderboard_records_list", List<RequireLeaderboard>},
    {"tournament_create", CreateTournament},
    {"tournaments_get_id", TournamentsById},
    {"tournament_join", Join},
    {"tournament_record_write", WriteToTournament},
    {"tournament_records_list", List<RequireTournament>},
};

}  // namespace

// The table has static storage, so the span stays valid as long as the program runs.
std::span<const LuaCall> BoardCalls() {
    return calls;
}

}  // namespace dizava::server
