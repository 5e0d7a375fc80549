#pragma once

#include "base/date_time.hpp"
#include "online/data_storage.hpp"

namespace dizava {

/// The cloud copy of a player's progress.
struct PlayerData {
    int highestLevel = -1, coin = -1, score = -1, MontlyScore = -1;
    /// The MonthText of MontlyScore's month.
    std::string MontlyScoreDate;

    /// Stands for a copy that is missing.
    bool IsDefault() const { return highestLevel == -1 && coin == -1 && score == -1; }
    /// Throws MalformedJson.
    static PlayerData FromJson(std::string_view text);
    std::string ToJson() const;
};

/// "20263" for March 2026.
std::string MonthText(DateTime date);

/// `Error` is a failed read; a failed write is `None`.
enum class PlayerDataResponse { UpdatedWithServerData = 0, UpdatedWithLocalData = 1, Error = 2, None = 3 };

/// The cloud save of a linked account. The copy with more completed levels wins; coins never come back.
class PlayerDataStorage final : public DataStorage<PlayerData> {
public:
    std::string StorageCollection() const override { return "personal"; }
    StorageWritePermission WritePermission() const override { return StorageWritePermission::OwnerWrite; }
    StorageReadPermission ReadPermission() const override { return StorageReadPermission::OwnerRead; }
    std::string StorageKey(const PlayerData&) const override { return "player_data"; }

    /// Nothing when the read fails, but a default record when there is no copy.
    Task<std::optional<PlayerData>> LoadDataAsync(std::string key);

    /// Uploads the progress when the copy is behind.
    Task<PlayerDataResponse> UpdatePlayerData();
    /// The same, and takes the copy when it is ahead.
    Task<PlayerDataResponse> UpdatePlayerDataForFirstTimeLinkedFacebook();

private:
    enum class Direction { Upload, BothWays };
    Task<PlayerDataResponse> Synchronise(Direction direction);
    Task<std::optional<PlayerData>> ReadServerCopy();
};

}  // namespace dizava
