/*
 * Keeps the progress of a linked account and its cloud copy in step. Both public updates end in
 * Synchronise, which reads the copy, waits briefly for the server's date, takes a snapshot of the
 * local progress and compares levels. A copy that is level or ahead is left alone by an upload and
 * handed to TakeIfAhead by a merge; otherwise the snapshot is written over it. A failed read ends
 * the run before any write, so an unreadable copy is not overwritten.
 */
#include "online/player_data_storage.hpp"

#include "competition/leaderboard_data_controller.hpp"
#include "gameplay/level_rules.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/dictionary_controller.hpp"
#include "online/json_numbers.hpp"
#include "online/nakama_session_manager.hpp"
#include "online/timer_controller.hpp"

namespace dizava {
namespace {

using enum PlayerDataResponse;

PlayerData LocalSnapshot() {
    return {.highestLevel = Progress().highestPuzzleIndex(),
            .coin = Progress().credit(),
            .score = Progress().score(),
            .MontlyScore = LeaderboardDataController::instance->MontlyScore,
            .MontlyScoreDate = MonthText(Clocks().GetDateTimeByNakama())};
}

// Raises the local values to the copy's, one by one and never downwards. With 100 levels here, a
// copy at 120 counts as 100, so a player already at 100 gets None.
PlayerDataResponse TakeIfAhead(const PlayerData& server, const PlayerData& local) {
    // A later release may have more levels than this one.
    const int highestLevel = std::min(server.highestLevel, Progress().LevelCount());
    if (highestLevel <= local.highestLevel) return None;
    Progress().setHighestPuzzleIndex(highestLevel);
    // A score is taken only as far as the copy's levels could have earned it, played once each, so that no
    // copy brings more than play could have, nor sends it on to the boards and the next upload.
    const int64_t earnable =
        MostPointsOf(std::span(Progress().puzzleList).first(static_cast<size_t>(highestLevel)),
                     DictionaryController::instance->tdkdictionary());
    // With 5000 points earnable, a copied score of 9000 counts as 5000, while one of 4200 stays as
    // it is.
    const auto believed = [earnable](int score) {
        return static_cast<int>(std::min<int64_t>(score, earnable));
    };
    if (server.MontlyScoreDate == local.MontlyScoreDate && believed(server.MontlyScore) > local.MontlyScore) {
        LeaderboardDataController::instance->StoreMonth(Clocks().GetDateTimeByDevice().Month(),
                                                        believed(server.MontlyScore));
    }
    if (believed(server.score) > local.score) Progress().setScore(believed(server.score));
    LogInfo("Ilerleme kaydedildi ");
    return UpdatedWithServerData;
}

}  // namespace

// The fallback of -1 is what IsDefault looks for, so an object without these numbers counts as a
// missing copy.
PlayerData PlayerData::FromJson(std::string_view text) {
    const nlohmann::json fields = ParseJson(text);
    return {Int32At(fields, "highestLevel", -1), Int32At(fields, "coin", -1), Int32At(fields, "score", -1),
            Int32At(fields, "MontlyScore", -1), TextAt(fields, "MontlyScoreDate")};
}

std::string PlayerData::ToJson() const {
    return fmt::format(R"({{"highestLevel":{},"coin":{},"score":{},"MontlyScore":{},"MontlyScoreDate":{}}})",
                       highestLevel, coin, score, MontlyScore, DumpJson(MontlyScoreDate));
}

// The month has no leading zero: January 2026 gives 20261 and November 2026 gives 202611.
// TakeIfAhead compares these texts for equality, so they need not sort.
std::string MonthText(DateTime date) {
    return fmt::format("{}{}", date.Year(), date.Month());
}

Task<std::optional<PlayerData>> PlayerDataStorage::LoadDataAsync(std::string key) {
    const auto text = co_await LoadDataJsonAsync(OwnUserId(), key);
    if (text && *text != noData) co_return PlayerData::FromJson(*text);
    WriteLog(text ? LogLevel::Info : LogLevel::Warning, "Couldn't retrieve data with key " + key);
    // The two cases must stay apart: the default record lets Synchronise upload a first copy,
    // while nothing makes it stop with Error.
    co_return text ? std::optional(PlayerData()) : std::nullopt;
}

Task<std::optional<PlayerData>> PlayerDataStorage::ReadServerCopy() {
    try {
        if (const auto copy = co_await LoadDataAsync(StorageKey({}))) co_return copy;
        LogInfo("Hata olustu sonra tekrar dene");
    } catch (const MalformedJson& error) {
        LogInfo("Hata olustu sonra tekrar dene {}", error.what());
    }
    co_return std::nullopt;
}

Task<PlayerDataResponse> PlayerDataStorage::UpdatePlayerData() {
    if (!Online().IsConnected() || !Online().IsFacebookUsed()) co_return None;
    co_return co_await Synchronise(Direction::Upload);
}

Task<PlayerDataResponse> PlayerDataStorage::UpdatePlayerDataForFirstTimeLinkedFacebook() {
    return Synchronise(Direction::BothWays);
}

Task<PlayerDataResponse> PlayerDataStorage::Synchronise(Direction direction) {
    const auto server = co_await ReadServerCopy();
    if (!server) co_return Error;
    // A login asks for the server's date at the same moment, and the monthly score means nothing without it.
    co_await Until([end = RealTime() + 5] { return Clocks().NakamaDate.IsKnown() || RealTime() > end; });
    // Taken after both waits, so that levels finished meanwhile count in the comparison and in the
    // upload.
    const PlayerData local = LocalSnapshot();
    LogInfo("ServerPlayerData : {}", server->ToJson());
    LogInfo("LocalPlayerData : {}", local.ToJson());

    const bool merging = direction == Direction::BothWays;
    // A tie uploads nothing: with 40 levels on both sides neither is ahead, even if the scores
    // differ.
    if (!server->IsDefault() && server->highestLevel >= local.highestLevel)
        co_return merging ? TakeIfAhead(*server, local) : None;
    if (!co_await StoreDataAsync(local)) co_return None;
    LogInfo("{}", merging ? "Local data daha buyuk kaydedildi "
                          : "Ilerleme local ile kaydedildi " + local.ToJson());
    co_return UpdatedWithLocalData;
}

}  // namespace dizava
