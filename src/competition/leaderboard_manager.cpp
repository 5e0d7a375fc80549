#include "competition/leaderboard_manager.hpp"

#include "online/nakama_session_manager.hpp"

namespace dizava::LeaderboardManager {
namespace {

template <class T>
Task<std::optional<T>> OrNothing(Reply<T> reply, const char* kind, LogLevel level = LogLevel::Warning) {
    try {
        co_return co_await reply;
    } catch (const std::exception& error) {
        WriteLog(level,
                 fmt::format("An error has occured while showing {} leaderboards: {}", kind, error.what()));
        co_return std::nullopt;
    }
}

Task<OwnerRecords> RecordsOf(const std::string& boardId, const std::vector<std::string>& owners,
                             const char* kind) {
    return OrNothing(Online().Client().ListLeaderboardOwnerRecordsAsync(Online().Session, boardId, owners),
                     kind);
}

}  // namespace

Task<Page> GetLeaderboardRecordsAsync(std::string boardId, int limit, std::string cursor) {
    Page page = co_await OrNothing(
        Online().Client().ListLeaderboardRecordsAsync(Online().Session, boardId, limit, cursor), "global");
    if (page) LogInfo("{} tane sonuc dondu", page->Records.size());
    co_return page;
}

Task<Page> GetLeaderboardRecordsAroundOwnerAsync(std::string boardId, std::string ownerId, int limit) {
    Page page = co_await OrNothing(
        Online().Client().ListLeaderboardRecordsAroundOwnerAsync(Online().Session, boardId, ownerId, limit),
        "global", LogLevel::Error);
    if (page) LogInfo("GetLeaderboardRecordsAroundOwnerAsync {} tane sonuc dondu", page->Records.size());
    co_return page;
}

Task<OwnerRecords> GetFriendsLeaderboarsAsync(std::string boardId, std::vector<nakama::Friend> friends) {
    std::vector<std::string> owners = IdsOf(friends);
    owners.push_back(Online().UserId());
    return RecordsOf(boardId, owners, "friends");
}

Task<OwnerRecords> GetClanLeaderboarsAsync(std::string boardId, std::string groupId, int limit) {
    const auto members =
        co_await OrNothing(Online().Client().ListGroupUsersAsync(Online().Session, groupId, limit), "clan");
    if (!members) co_return std::nullopt;
    co_return co_await RecordsOf(boardId, IdsOf(*members), "clan");
}

}  // namespace dizava::LeaderboardManager
