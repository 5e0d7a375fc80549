// The session manager's care of the account: display name, region and metadata.
#include <nlohmann/json.hpp>

#include "base/json_fields.hpp"
#include "base/languages.hpp"
#include "competition/tournament_season_controller.hpp"
#include "online/avatars.hpp"
#include "online/backend_errors.hpp"
#include "online/nakama_session_manager.hpp"
#include "online/timer_controller.hpp"
#include "platform/device.hpp"
#include "platform/settings.hpp"

namespace dizava {
namespace {

using enum AuthenticationResponse;

constexpr const char* failedLookup = "OTHERS_FAIL";

// The record lives in the season controller, so a change through this reference is seen by the
// tournament code as well.
PlayerMetadata& OwnRecord() {
    return TournamentSeasonController::instance->playerMetadata;
}

void LogUnreadable(const std::string& metadata, const MalformedJson& error) {
    LogError("error getting avatar_index Metadata:{} ex:{}", metadata, error.what());
}

AuthenticationResponse FailedUpdate(const std::exception& error) {
    const int status = StatusCodeOf(error);
    if (status) {
        LogError("Couldn't update user info with code {}: {}", status, error.what());
    } else {
        LogError("Couldn't update user info: {}", error.what());
    }
    return Error;
}

/// Throws MalformedJson for a text that is no JSON object.
bool Holds(const std::string& metadata, const char* key) {
    // A field that is present but null counts as not held.
    return !FieldAt(ParseJson(metadata), key).is_null();
}

/// The avatar for a fresh record, when the metadata can be read and has no crown points yet.
std::optional<int> AvatarForFreshRecord(const std::string& metadata) {
    // Metadata with points yields nothing, as a full record exists. Without points, an
    // avatar_index of 4 is kept as 4, and a missing one is drawn at random. Unreadable text also
    // yields nothing, so CheckMetadata does not overwrite what the server holds.
    try {
        if (Holds(metadata, "points")) return std::nullopt;
        return Holds(metadata, "avatar_index") ? AvatarIndexIn(metadata) : RandomAvatarIndex();
    } catch (const MalformedJson& error) {
        LogUnreadable(metadata, error);
        return std::nullopt;
    }
}

/// Turkish provinces are numbered, so a geo-IP service may send a code as a number. Null reads as empty.
std::optional<std::string> CodeAt(const nlohmann::json& place, const char* key) {
    if (!place.contains(key)) return std::nullopt;
    // A number is written out as text: 34 becomes "34", which RegionCode can append to the
    // country.
    return place[key].is_number() ? DumpJson(place[key]) : TextAt(place, key);
}

}  // namespace

// "TR" with "34" gives "TR34", "DE" stays "DE" whatever its region, and "FR" gives "OTHERS". "TR"
// with an empty region gives plain "TR", which NeedsRegionLookup treats as unsettled.
std::string RegionCode(const std::string& country, const std::string& region) {
    if (country == "TR") return country + region;
    return country == "DE" ? country : "OTHERS";
}

// "TR34", "DE" and "OTHERS" are final. An empty location, a bare "TR" and the mark of a failed
// lookup are asked for again at the next check.
bool NeedsRegionLookup(const std::string& location) {
    return location.empty() || location == "TR" || location == failedLookup;
}

std::string NakamaSessionManager::GetRandomDisplayName() {
    constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string name(Rng().Range(9, 15), ' ');
    for (char& letter : name) letter = Rng().Pick(alphabet);
    return name;
}

// Zero is the answer for an expired or absent session, an account not read yet and unreadable
// metadata alike.
int NakamaSessionManager::ProfilePictureIndex() const {
    if (!IsConnected() || !Account) return 0;
    try {
        return AvatarIndexIn(Account->User.Metadata);
    } catch (const MalformedJson& error) {
        LogUnreadable(Account->User.Metadata, error);
        return 0;
    }
}

Reply<> NakamaSessionManager::SetDisplayName(const std::string& name) {
    nakama::AccountUpdate update{.DisplayName = name};
    if (Account) update.Username = Account->User.Username;
    return Client().UpdateAccountAsync(Session, update);
}

// Also marks the record as belonging to the current user, which UploadMetadata demands, so the
// session must be set before this is called.
void NakamaSessionManager::MakeFreshMetadata(int avatar) {
    OwnRecord() = PlayerMetadata::Fresh(avatar, SeasonText(Clocks().NakamaDate));
    metadataOwner_ = UserId();
}

Reply<std::string> NakamaSessionManager::UploadMetadata() {
    // After a change of account the shared record may still be the previous user's, and uploading
    // it would overwrite the new account's data.
    if (metadataOwner_ != UserId()) throw std::runtime_error("the account's metadata has not been read yet");
    return Rpc("UpdateMetaData2", OwnRecord().ToJson());
}

Sequence NakamaSessionManager::SetUpAccount() {
    co_await SetDisplayName(GetRandomDisplayName());
    RefreshUserLocation();
    MakeFreshMetadata(RandomAvatarIndex());
    co_await UploadMetadata();
}

Sequence NakamaSessionManager::CheckNameAndRegion() {
    const bool unnamed = Account && Account->User.DisplayName.empty();
    if (unnamed && !co_await Succeeds(SetDisplayName(GetRandomDisplayName()))) co_return;
    // The account is read again first, so the location judged is the server's current one and a
    // name just given is in the local copy too.
    if (co_await RefreshAccount() && NeedsRegionLookup(Account->User.Location)) RefreshUserLocation();
}

Sequence NakamaSessionManager::CheckMetadata() {
    if (const auto avatar = AvatarForFreshRecord(OwnUser().Metadata)) {
        if (!Clocks().NakamaDate.IsKnown())
            LogInfo(" malesef min value olmus {}", Clocks().GetDateTimeByNakama().ToString());
        LogInfo("nakama date gelmis {}", Clocks().GetDateTimeByNakama().ToString());
        MakeFreshMetadata(*avatar);
        const std::string record = OwnRecord().ToJson();
        LogInfo("{}", record);
        co_await UploadMetadata();
        LogInfo("Yenilendi mi acabaaaaaa {}", record);
    }
    // Read after a possible upload, so that the season controller is set up from the metadata the
    // server now holds. The owner is marked only once this read has worked.
    if (!co_await RefreshAccount()) co_return;
    metadataOwner_ = Account->User.Id;
    TournamentSeasonController::instance->SetMetaDataAndSeasonStuff();
}

void NakamaSessionManager::RefreshUserLocation() {
    const auto OnApiSucces = [this](const nlohmann::json& place) {
        const auto country = CodeAt(place, "country_code"), region = CodeAt(place, "region_code");
        // An answer without one of the codes changes nothing, so an unsettled location stays
        // unsettled and is looked up again later.
        if (country && region) Run(UpdateUserRegion(RegionCode(*country, *region)));
    };
    const auto OnApiFail = [this](const std::string&) { Run(UpdateUserRegion(failedLookup)); };
    SendRequest(Service<Settings>().Get("region_url"), OnApiSucces, OnApiFail);
}

Sequence NakamaSessionManager::UpdateUserRegion(std::string code) {
    const nakama::AccountUpdate update{.LangTag = EnglishLanguageName(Service<Device>().SystemLanguage()),
                                       .Location = code};
    // The local account is renewed only after the server took the change, so its location follows
    // the stored one.
    if (co_await Succeeds(Client().UpdateAccountAsync(Session, update))) co_await RefreshAccount();
}

/// The whole record goes up, so it is first read from the account unless it is that account's already: it is
/// not early in a login, nor after a migration.
Sequence NakamaSessionManager::UploadAvatar(int avatar) {
    if (metadataOwner_ != UserId()) {
        const nakama::User user = (co_await Client().GetAccountAsync(Session)).User;
        // Points mark a full record. Metadata with only an avatar_index is replaced by a fresh
        // record instead of being parsed as a whole one.
        OwnRecord() = Holds(user.Metadata, "points")
                          ? PlayerMetadata::FromJson(user.Metadata)
                          : PlayerMetadata::Fresh(avatar, SeasonText(Clocks().NakamaDate));
        // Taken from the answer, not from the session, which may have changed during the wait. In
        // that case the check in UploadMetadata throws instead of sending this record to another
        // account.
        metadataOwner_ = user.Id;
    }
    OwnRecord().avatar_index = avatar;
    co_await UploadMetadata();
}

// Name and avatar go up in two calls, so Error can come back with the name already changed. The
// local account is not read again here; the profile editor calls UpdateAccountAsync for that.
Task<AuthenticationResponse> NakamaSessionManager::UpdateUserInfoAsync(std::string displayname,
                                                                       int avatarindex) {
    try {
        co_await SetDisplayName(displayname);
        co_await UploadAvatar(avatarindex);
        co_return UserInfoUpdated;
    } catch (const std::exception& error) {
        co_return FailedUpdate(error);
    }
}

Task<AuthenticationResponse> NakamaSessionManager::UpdateAvatarIndexAsync(int avatarindex) {
    try {
        co_await UploadAvatar(avatarindex);
        // The result is ignored on purpose of the return value: it tells whether the upload
        // worked, not whether the local copy was renewed.
        co_await RefreshAccount();
        co_return UserInfoUpdated;
    } catch (const std::exception& error) {
        co_return FailedUpdate(error);
    }
}

Task<AuthenticationResponse> NakamaSessionManager::UpdateUserMetadata() {
    try {
        co_await UploadMetadata();
        co_return UserInfoUpdated;
    } catch (const std::exception& error) {
        LogError("Couldn't update user info: {}", error.what());
        co_return Error;
    }
}

// Sends nothing, but reads the account from the server into the local copy.
Task<AuthenticationResponse> NakamaSessionManager::UpdateAccountAsync() {
    co_return co_await RefreshAccount() ? UserInfoUpdated : Error;
}

}  // namespace dizava
