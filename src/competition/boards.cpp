/*
 * Fetches the rows of a board and the users behind them, and records the outcome in
 * LeaderboardStatus. GetLeaderboardRecords starts Fetch, which awaits the board's own ListRecords
 * and then LoadUsersOf, and ends in Ready, Nodata or Error; UserOf then matches a row to its user.
 * The leaderboards need their ids from SetUpLeaderboards before they fetch, while a tournament
 * board gets its id with each request.
 */
#include "competition/boards.hpp"

#include "competition/leaderboard_manager.hpp"
#include "online/nakama_session_manager.hpp"

namespace dizava {
namespace {

using enum LeaderboardStatus;

void LogFailedFetch(const std::exception& error) {
    LogError("Error ocured while LoadAllRecords {}", error.what());
}

/// For a listing without which a board cannot be shown; its failure has been logged.
template <class T>
T Required(std::optional<T> listing) {
    // Fetch catches this and turns it into the Error status.
    if (!listing) throw std::runtime_error("error ile donulecek");
    return std::move(*listing);
}

void Append(Board::Records& records, const Board::Records& more) {
    records.insert(records.end(), more.begin(), more.end());
}

}  // namespace

void Board::GetLeaderboardRecords() {
    // An earlier fetch is stopped first, as both would write the same rows, users and status.
    fetching_.Stop();
    fetching_ = Online().Run(Fetch());
}

Sequence Board::Fetch() {
    // The rows of the last fetch stay in place while this one is pending, so the status tells
    // whether they are current.
    LeaderboardStatus = Pending;
    try {
        LeaderboardRecords = co_await ListRecords();
        if (!LeaderboardRecords.empty()) co_await LoadUsersOf(LeaderboardRecords);
        // Set only after the users have arrived, so a board that reads Ready can show names along
        // with its rows.
        LeaderboardStatus = LeaderboardRecords.empty() ? Nodata : Ready;
    } catch (const std::exception& error) {
        LogFailedFetch(error);
        LeaderboardStatus = Error;
    }
    if (LeaderboardStatus == Nodata) LogInfo("nodata ile donulecek");
    if (LeaderboardStatus != Ready) Clear();
}

void Board::Clear() {
    LeaderboardRecords.clear();
    LeaderboardUsers.clear();
}

Sequence Board::LoadUsersOf(Records records) {
    std::vector<std::string> ids;
    for (const nakama::Record& record : records) {
        // A repeated owner is only reported. The id is still requested again, and LeaderboardUsers
        // keeps one entry for it.
        if (std::ranges::count(ids, record.OwnerId) > 0)
            LogInfo("LeaderboardUsers contains {} {} {}", record.OwnerId, record.Username, record.Rank);
        ids.push_back(record.OwnerId);
    }
    co_await LoadUsers(std::move(ids));
}

// Takes the ids by value, so that the coroutine owns them while it is suspended. The old users go
// before the request, and a failed one leaves none behind.
Sequence Board::LoadUsers(std::vector<std::string> ids) {
    LeaderboardUsers.clear();
    if (ids.empty()) co_return;
    for (const nakama::User& user : co_await Online().Client().GetUsersAsync(Online().Session, ids))
        LeaderboardUsers[user.Id] = user;
}

// An owner missing from the loaded users gives a blank User instead of an error.
nakama::User Board::UserOf(const nakama::Record& record) const {
    const auto user = LeaderboardUsers.find(record.OwnerId);
    return user == LeaderboardUsers.end() ? nakama::User{} : user->second;
}

Task<Board::Records> BasicLeaderboardController::ListRecords() {
    using namespace LeaderboardManager;
    const std::string you = Online().UserId();
    const auto around = co_await GetLeaderboardRecordsAroundOwnerAsync(LeaderboardId, you, AroundYouLimit);
    if (around) {
        const auto own = std::ranges::find(around->Records, you, &nakama::Record::OwnerId);
        // A player without a row or with rank 0 leaves YourRank as it was.
        if (own != around->Records.end() && own->Rank > 0) YourRank = static_cast<int>(own->Rank);
    }

    nakama::RecordList top = Required(co_await GetLeaderboardRecordsAsync(LeaderboardId, TopLimit));
    // Past this sum the rows around the player cannot overlap the top ones. With limits of 20 and
    // 10, say, ten rows that include rank 31 start at 22 or later, so they follow a separator;
    // rank 30 gets the second page instead.
    UseSeparator = YourRank > TopLimit + AroundYouLimit && !top.Records.empty();
    if (UseSeparator) {
        // The rows around the player are optional until here. YourRank may stem from an earlier
        // fetch, so they can be absent even now, and the fetch then fails.
        Append(top.Records, Required(around).Records);
    } else if (top.NextCursor) {
        const auto next = co_await GetLeaderboardRecordsAsync(LeaderboardId, TopLimit, *top.NextCursor);
        // A failed second page is tolerated, and the board shows the first alone.
        if (next) Append(top.Records, next->Records);
    }
    co_return top.Records;
}

// Loads the friends and their users together. Friends is filled last, so a list that is present
// means that its users were loaded too. A failure does not leave this method: it sets
// FriendsListStatus and leaves Friends empty, on which ListRecords then throws.
Sequence BasicFriendsLeaderboardController::LoadFriendsAsync() {
    constexpr int mutual = 0, mostFriends = 1000;
    FriendsListStatus = Pending;
    Friends.reset();
    try {
        const auto friends =
            co_await Online().Client().ListFriendsAsync(Online().Session, mutual, mostFriends);
        co_await LoadUsers(LeaderboardManager::IdsOf(friends));
        Friends = friends;
        FriendsListStatus = Ready;
    } catch (const std::exception& error) {
        LogError("Loading friends failed ({})", error.what());
        FriendsListStatus = Error;
    }
}

Task<Board::Records> BasicFriendsLeaderboardController::ListRecords() {
    if (!Friends) co_await LoadFriendsAsync();
    // Required takes its argument by value, so it moves from a copy and Friends stays filled for
    // the next fetch.
    Records records =
        Required(co_await LeaderboardManager::GetFriendsLeaderboarsAsync(LeaderboardId, Required(Friends)));
    LogInfo("all records count  {}", records.size());
    // Highest score first; the stable sort keeps friends with equal scores in the order in which
    // they were listed.
    std::ranges::stable_sort(records, std::greater{}, &nakama::Record::Score);
    co_return records;
}

/// The friends came with their list; the player's own name and picture may have changed since.
Sequence BasicFriendsLeaderboardController::LoadUsersOf(Records) {
    // Adds to the users that LoadFriendsAsync stored; calling LoadUsers here would clear them.
    LeaderboardUsers[Online().UserId()] = Online().OwnUser();
    co_return;
}

void BasicFriendsLeaderboardController::Clear() {
    Board::Clear();
    // The list must go together with the users that Board::Clear drops. If it stayed, the next
    // ListRecords would skip loading and the friends' rows would have no users.
    Friends.reset();
}

void BasicTournamentListController::GetLeaderboardRecords(const std::string& LeaderboardIdParam) {
    // The rewards load beside the records; neither request waits for the other.
    if (tournamentRewards.empty()) GetTournamentRewards();
    LeaderboardId = LeaderboardIdParam;
    Board::GetLeaderboardRecords();
}

Task<Board::Records> BasicTournamentListController::ListRecords() {
    const nakama::RecordList list =
        co_await Online().Client().ListTournamentRecordsAsync(Online().Session, LeaderboardId, Limit);
    LogInfo("donen kayit sayisi {}", list.Records.size());
    co_return list.Records;
}

void BasicTournamentListController::GetTournamentRewards() {
    Online().Run(FetchRewards());
}

Sequence BasicTournamentListController::FetchRewards() {
    try {
        tournamentRewards = ParseTournamentRewards(co_await Online().Rpc("get_tournament_rewards2"));
    } catch (const std::exception& error) {
        // The rewards stay empty after a failure, so the next call that needs them asks again.
        LogFailedFetch(error);
    }
}

const TournamentRewards& BasicTournamentListController::TournamentRewars() {
    // Only starts the request, so the table returned may still be empty; callers have to ask again
    // later.
    if (tournamentRewards.empty()) GetTournamentRewards();
    return tournamentRewards;
}

void LeaderboardsController::SetUpLeaderboards() {
    const std::string monthly = "global_monthly_leaderboard", allTime = "global_alltime_leaderboard";
    // Read once here, so the region boards keep their ids until this runs again, even if the
    // player's location changes.
    const std::string region = Online().OwnUser().Location;
    SetUpBasicLeaderboard(MonthlyGlobalLeaderboardController, monthly);
    SetUpBasicLeaderboard(MonthlyRegionLeaderboardController, "region_monthly_leaderboard_" + region);
    // Shares its id with the global board; the two differ in whose records they list.
    SetUpBasicFriendsLeaderboard(MonthlyFriendsLeaderboardController, monthly);
    SetUpBasicLeaderboard(AllTimeGlobalLeaderboardController, allTime);
    SetUpBasicLeaderboard(AllTimeRegionLeaderboardController, "region_alltime_leaderboard_" + region);
    SetUpBasicFriendsLeaderboard(AllTimeFriendsLeaderboardController, allTime);
}

void LeaderboardsController::SetUpBasicLeaderboard(BasicLeaderboardController& board, std::string id) {
    board.LeaderboardId = std::move(id);
}

void LeaderboardsController::SetUpBasicFriendsLeaderboard(BasicFriendsLeaderboardController& board,
                                                          std::string id) {
    board.LeaderboardId = std::move(id);
}

}  // namespace dizava
