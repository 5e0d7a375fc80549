// The session manager's dealings with the social network: login, link and migration.
#include <cstring>

#include "base/text.hpp"
#include "online/backend_errors.hpp"
#include "online/nakama_facebook_controller.hpp"
#include "online/nakama_session_manager.hpp"
#include "platform/preferences.hpp"
#include "platform/social_network.hpp"

namespace dizava {
namespace {

using enum FacebookResponse;

constexpr const char* linkedKey = "FacebookEnabled";
/// Set while the device id may belong to no account, or to the wrong one.
constexpr const char* migratingKey = "nakama.migrationUnderWay";

/// The id under which a migration leaves the old account behind.
std::string SpareId(const std::string& deviceId) {
    // "abc" gives "abc-". UndoUnfinishedMigration works the spare id out again to find the old
    // account, so changing this rule would strand migrations that are still unfinished.
    return deviceId + "-";
}

void SetMigrating(bool migrating) {
    migrating ? Prefs().SetInt(migratingKey, 1) : Prefs().DeleteKey(migratingKey);
    // Written out at once, because the mark has to survive the app being closed in the middle of a
    // migration.
    Prefs().Flush();
}

bool IsMissingAccount(const std::exception& error) {
    // A status of 0 means that no server answer was found in the error. The text then tells a
    // missing account from other refusals, so only that case creates an account.
    return StatusCodeOf(error) != 0 && std::strstr(error.what(), "User account not found");
}

// The order matters: the result can be examined only after the empty case is ruled out, and a
// cancelled login is told apart before any error text is looked at.
FacebookResponse ExplainFailedLogin(const std::optional<SocialResult>& result) {
    if (!result) return NotInitialized;
    if (result->Cancelled) {
        LogInfo("Facebook login canceled");
        return Cancelled;
    }
    if (Trim(result->Error).empty()) {
        LogInfo("Facebook login failed with no error message");
    } else {
        LogInfo("Facebook login failed with error: {}", result->Error);
    }
    return Error;
}

}  // namespace

// Decides at startup whether ConnectUser takes the social or the device login. SetFacebookUsed
// sets it; linking alone does not.
bool NakamaSessionManager::IsFacebookUsed() const {
    return Prefs().GetInt(linkedKey) == 1;
}

void NakamaSessionManager::SetFacebookUsed() {
    Prefs().SetInt(linkedKey, 1);
    Prefs().Flush();
}

Sequence NakamaSessionManager::ActivateSocialNetwork() {
    SocialNetwork& network = Service<SocialNetwork>();
    if (!network.IsInitialized()) co_await network.Init();
    network.ActivateApp();
}

Sequence NakamaSessionManager::LoginWithFacebook(FacebookHandler handler) {
    co_await ActivateSocialNetwork();
    if (Service<SocialNetwork>().IsLoggedIn()) {
        handler(co_await AuthenticateFacebookAsync());
    } else {
        // Without a social login the player goes in by device id, and the handler is not called.
        // The outcome is then told by the events of ConnectAsync.
        Run(ConnectAsync());
    }
}

Task<FacebookResponse> NakamaSessionManager::AuthenticateFacebookAsync() {
    // value() throws when there is no token, so this may be called only while logged in, as
    // LoginWithFacebook checks.
    const std::string token = Service<SocialNetwork>().CurrentAccessToken().value().TokenString;
    bool hasAccount = true;
    try {
        Session = co_await Client().AuthenticateFacebookAsync(token, false);
    } catch (const std::exception& error) {
        if (!IsMissingAccount(error)) {
            LogInfo("fb hesabi ile authenticate edilriken hata olustu {}", error.what());
            co_return Error;
        }
        // Only noted here, because the creation has to be awaited and co_await is not allowed in a
        // catch block.
        hasAccount = false;
    }
    if (!hasAccount) co_return co_await CreateFacebookAccount(token);
    // The account is read before the event is raised, so that its handlers find it filled.
    if (!co_await RefreshAccount()) co_return Error;
    OnConnectionSuccess();
    StoreSessionToken();
    co_return Linked;
}

Task<FacebookResponse> NakamaSessionManager::CreateFacebookAccount(std::string token) {
    LogError("Hesap bulunamadi... create edilecek");
    try {
        Session = co_await Client().AuthenticateFacebookAsync(token, true);
    } catch (const std::exception& error) {
        LogError("fb hesabi create edilirken hata olustu {}", error.what());
        co_return Error;
    }
    if (!co_await RefreshAccount()) co_return Error;
    StoreSessionToken();
    OnFacebookAccountCreated();
    OnConnectionSuccess();
    co_return Created;
}

void NakamaSessionManager::OnFacebookResponded(FacebookResponse response) {
    // Comes on top of OnConnectionSuccess, which the login has already raised by the time it
    // returns one of these two responses.
    if (response == Linked || response == Created) OnConnectionSuccessWithFacebook();
    if (response == Created) LogInfo("yeni olusturuldu");
    if (response == Error || response == NotInitialized) LogInfo("eror var yada facebook not init var");
    if (response == Conflict) LogInfo("conflict var");
}

void NakamaSessionManager::InitOnConnectionSuccessWithFacebook() {
    NakamaFacebookController& social = *NakamaFacebookController::instance;
    // The profile editor offers the social picture only when this is set and the sprite exists.
    social.IsFacebookReady = true;
    social.OnProcessControl();
    social.CreateFacebookProfilePicture();
}

void NakamaSessionManager::ConnectFacebook(FacebookHandler handler) {
    Run(LogInAndLink(std::move(handler)));
}

Sequence NakamaSessionManager::LogInAndLink(FacebookHandler handler) {
    co_await ActivateSocialNetwork();
    const auto result =
        co_await Service<SocialNetwork>().LogInWithReadPermissions({"public_profile", "user_friends"});
    handler(co_await ConnectFacebookAsync(result));
}

Task<FacebookResponse> NakamaSessionManager::ConnectFacebookAsync(std::optional<SocialResult> result) {
    const FacebookResponse response = co_await LinkFacebookAsync(result);
    if (response != Linked) co_return response;
    // The link already stands on the server here, so Error can also mean that only reading the
    // account failed.
    if (!co_await RefreshAccount()) co_return Error;
    StoreSessionToken();
    co_return Linked;
}

Task<FacebookResponse> NakamaSessionManager::LinkFacebookAsync(std::optional<SocialResult> result) {
    const auto token = Service<SocialNetwork>().CurrentAccessToken();
    // A login from earlier is still there after this one was cancelled, and must not be linked in its place.
    if (!token || (result && result->Cancelled)) co_return ExplainFailedLogin(result);
    try {
        co_await Client().LinkFacebookAsync(Session, token->TokenString);
        co_return Linked;
    } catch (const nakama::ApiError& refusal) {
        // The server answers 409 when the social account already belongs to another user. It gets
        // its own response so that the caller can tell it from a plain failure.
        if (refusal.StatusCode == 409) co_return Conflict;
        LogWarning("An error has occured reaching Nakama server; message: {}", refusal.what());
    } catch (const std::exception& error) {
        LogWarning("An error has occured while connection with Facebook; message: {}", error.what());
    }
    co_return Error;
}

Task<bool> NakamaSessionManager::MigrateDeviceIdAsync(std::string facebookToken) {
    try {
        co_await MoveDeviceId(facebookToken);
        co_return true;
    } catch (const std::exception& error) {
        LogWarning("An error has occured while linking dummy guid to local account: {}", error.what());
    }
    // Waits until after the handler, where co_await is allowed. If the failure came before the
    // mark was set, this returns at once, as the device id had not moved.
    co_await UndoUnfinishedMigration();
    co_return false;
}

// Moves the device id from the current account to the one behind the social login. With the id
// "abc", the old account first gains "abc-", then gives up "abc", which the other account takes.
// An unfinished earlier move is undone first, so that both accounts start from a known state.
Sequence NakamaSessionManager::MoveDeviceId(std::string facebookToken) {
    co_await UndoUnfinishedMigration();
    const std::string deviceId = GetDeviceId();
    co_await Client().LinkDeviceAsync(Session, SpareId(deviceId));
    // Done before anything is taken from the old account. False makes a missing account an error,
    // so the move cannot end in an empty new one.
    const nakama::SessionPtr newSession = co_await Client().AuthenticateFacebookAsync(facebookToken, false);

    // Set before the unlinking, since from that call on the device id may belong to no account.
    SetMigrating(true);
    co_await Client().UnlinkDeviceAsync(Session, deviceId);
    co_await Client().LinkDeviceAsync(newSession, deviceId);
    try {
        Account = co_await Client().GetAccountAsync(newSession);
    } catch (const std::exception&) {
        throw std::runtime_error("Couldn't retrieve linked account data");
    }
    // The session changes only once the other account has been read, so any earlier failure leaves
    // the player in the old one.
    Session = newSession;
    StoreSessionToken();
    SetMigrating(false);
}

/// Gives the device id back to the old account. What broke the migration may break this too, so it is tried
/// again before every device login until it has worked.
Sequence NakamaSessionManager::UndoUnfinishedMigration() {
    if (Prefs().GetInt(migratingKey) != 1) co_return;
    const std::string deviceId = GetDeviceId();
    try {
        const nakama::SessionPtr old = co_await Client().AuthenticateDeviceAsync(SpareId(deviceId), false);
        // Linking works directly if the id is free. If it fails, the id may be with the other
        // account, so its holder is logged in by that id, made to release it, and the link is
        // tried again.
        if (!co_await Succeeds(Client().LinkDeviceAsync(old, deviceId))) {
            const nakama::SessionPtr holder = co_await Client().AuthenticateDeviceAsync(deviceId, false);
            co_await Client().UnlinkDeviceAsync(holder, deviceId);
            co_await Client().LinkDeviceAsync(old, deviceId);
        }
        // Reached only when the old account has the id back. A throw on the way keeps the mark,
        // and the next call starts over.
        SetMigrating(false);
    } catch (const std::exception& error) {
        LogWarning("The device is not back with its account yet: {}", error.what());
    }
}

}  // namespace dizava
