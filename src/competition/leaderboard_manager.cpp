/*
 * Fetches leaderboard records from the Nakama client with the current session and turns a failed
 * request into an empty result. The exported calls go through OrNothing, which awaits the reply,
 * logs a complaint on failure and gives nullopt, so callers test the optional instead of catching.
 * Friends and clan listings first build a list of owner ids and share RecordsOf; the clan listing
 * needs a request for the group's users before it.
 */
#include "competition/leaderboard_manager.hpp"

#include "online/nakama_session_manager.hpp"

namespace dizava::LeaderboardManager {
namespace {

constexpr const char* globalFailed = "An error has occured while showing global leaderboards: ";
constexpr const char* friendsFailed = "An error has occured while showing friends leaderboards: ";
constexpr const char* clanFailed = "An error has occured while showing clan leaderboards: ";

// Catches whatever derives from std::exception. The complaint is held as a bare pointer across the
// wait, so it must outlive the request, as the constants above do.
template <class T>
Task<std::optional<T>> OrNothing(Reply<T> reply, const char* complaint, LogLevel level = LogLevel::Warning) {
    try {
        co_return co_await reply;
    } catch (const std::exception& error) {
        WriteLog(level, complaint + std::string(error.what()));
        co_return std::nullopt;
    }
}

Task<OwnerRecords> RecordsOf(const std::string& boardId, const std::vector<std::string>& owners,
                             const char* complaint) {
    return OrNothing(Online().Client().ListLeaderboardOwnerRecordsAsync(Online().Session, boardId, owners),
                     complaint);
}

}  // namespace

Task<Page> GetLeaderboardRecordsAsync(std::string boardId, int limit, std::string cursor) {
    Page page = co_await OrNothing(
        Online().Client().ListLeaderboardRecordsAsync(Online().Session, boardId, limit, cursor),
        globalFailed);
    if (page) LogInfo("{} tane sonuc dondu", page->Records.size());
    co_return page;
}

Task<Page> GetLeaderboardRecordsAroundOwnerAsync(std::string boardId, std::string ownerId, int limit) {
    Page page = co_await OrNothing(
        Online().Client().ListLeaderboardRecordsAroundOwnerAsync(Online().Session, boardId, ownerId, limit),
        globalFailed, LogLevel::Error);
    if (page) LogInfo("GetLeaderboardRecordsAroundOwnerAsync {} tane sonuc dondu", page->Records.size());
    co_return page;
}

Task<OwnerRecords> GetFriendsLeaderboarsAsync(std::string boardId, std::vector<nakama::Friend> friends) {
    std::vector<std::string> owners = IdsOf(friends);
    // The player is not among their own friends, so their id is added by hand.
    owners.push_back(Online().UserId());
    return RecordsOf(boardId, owners, friendsFailed);
}

Task<OwnerRecords> GetClanLeaderboarsAsync(std::string boardId, std::string groupId, int limit) {
    const auto members = co_await OrNothing(
        Online().Client().ListGroupUsersAsync(Online().Session, groupId, limit), clanFailed);
    // The failure is logged by now; without members there are no ids to ask for.
    if (!members) co_return std::nullopt;
    co_return co_await RecordsOf(boardId, IdsOf(*members), clanFailed);
}

}  // namespace dizava::LeaderboardManager
