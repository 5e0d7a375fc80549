// The session manager's start, the device login and the keep-alive.
#include <nlohmann/json.hpp>

#include "base/json_fields.hpp"
#include "base/text.hpp"
#include "competition/tournament_controller.hpp"
#include "online/backend_errors.hpp"
#include "online/internet_connection_checker.hpp"
#include "online/nakama_session_manager.hpp"
#include "online/timer_controller.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/http.hpp"
#include "platform/preferences.hpp"
#include "platform/secret_store.hpp"
#include "platform/settings.hpp"
#include "platform/social_network.hpp"
#include "teams/team_menu_ui.hpp"

namespace dizava {
namespace {

using enum AuthenticationResponse;

constexpr const char* deviceIdKey = "nakama.deviceId";
constexpr const char* authTokenKey = "nakama.authToken";
/// A keyring may be waiting for its password; a new login does as well as the stored token.
constexpr double keyringPatience = 3;

nakama::ServerAddress ConfiguredServer() {
    const Settings& settings = Service<Settings>();
    return {settings.Get("backend_scheme"), settings.Get("backend_host"), settings.GetInt("backend_port"),
            settings.Get("server_key")};
}

Task<std::string> StoredToken() {
    const Reply<std::string> token = Service<SecretStore>().Load(authTokenKey);
    // Polls until the token arrives or the time is up: a wait begun at second 10 ends once the
    // clock passes 13. The end is fixed when the lambda is made, so each poll compares with the
    // same moment.
    co_await Until(
        [token, end = RealTime() + keyringPatience] { return token.IsReady() || RealTime() > end; });
    // A token that comes too late is dropped, and the empty text makes RestoreTokenAsync log in by
    // device id.
    co_return token.IsReady() ? Trim(token.Get()) : "";
}

Sequence InitSocialNetwork() {
    co_await Service<SocialNetwork>().Init();
    LogInfo("facebook ile login olmamis fakat init etttik");
}

void ParseResponse(const std::string& body, const std::function<void(const nlohmann::json&)>& onSuccess) {
    try {
        // The callback runs inside the try, so a MalformedJson it throws while reading fields is
        // logged here as well and does not reach the caller.
        onSuccess(ParseJson(body));
    } catch (const MalformedJson& error) {
        LogWarning("The answer is unusable: {}", error.what());
    }
}

// The parameters are taken by value because the coroutine goes on after its caller has returned.
// Only an HttpError leads to onFail; a body that is no JSON is logged and calls neither callback.
Sequence FetchJson(std::string url, std::function<void(const nlohmann::json&)> onSuccess,
                   std::function<void(const std::string&)> onFail) {
    try {
        const std::string body = (co_await Service<Http>().Get(url)).body;
        LogInfo("{}", body);
        ParseResponse(body, onSuccess);
    } catch (const HttpError& error) {
        LogError("{}", error.what());
        onFail(error.what());
    }
}

}  // namespace

void NakamaSessionManager::Awake() {
    const auto announce = [this](Event<>& event, const char* line) {
        // Captures only the pointer, which stays valid because each line passed in is a string
        // literal.
        event.Add(*this, [line] { LogInfo("{}", line); });
    };
    announce(OnConnectionSuccess, ">> Connection Success");
    announce(OnNewAccountCreated, ">> New Account Created");
    announce(OnFacebookAccountCreated, ">> New Account Created");
    announce(OnConnectionFailure, ">> Connection Error");
    announce(OnDisconnected, ">> Disconnected");
    announce(OnConnectionSuccessWithFacebook, ">> OnConnectionSuccessWithFacebook");
    SingletonBehaviour::Awake();
}

// Every subscription is made before ConnectUser, because the login it starts raises these events.
// The tournament controller's instance is dereferenced here and must already exist.
void NakamaSessionManager::Start() {
    OnNewAccountCreated.Add(*this, &NakamaSessionManager::InitAccountReligionAndAvatar);
    OnConnectionSuccessWithFacebook.Add(*this, &NakamaSessionManager::InitOnConnectionSuccessWithFacebook);
    OnConnectionSuccess.Add(*this, [this] {
        ConnectionSuccess = true;
        LogInfo("{} ile login oldu", UserId());
        Clocks().GetAndSetNakamaTime();
    });
    OnConnectionSuccess.Add(*this, &NakamaSessionManager::CheckAccountReligionAndAvater);
    OnConnectionSuccess.Add(*TournamentController::instance,
                            &TournamentController::CheckAndSetTournamentStatus);
    OnConnectionSuccess.Add(Teams(), &TeamMenuUI::CheckGroupStartUp);
    OnConnectionSuccess.Add(*this, &NakamaSessionManager::InitSocketRefresher);
    ConnectUser();
}

void NakamaSessionManager::OnApplicationQuit() {
    // Uses the member and not Socket(), which would create a client and a socket merely to close
    // them.
    if (_socket) _socket->CloseAsync();
}

nakama::Client& NakamaSessionManager::Client() {
    if (!_client) _client = Service<nakama::Backend>().NewClient(ConfiguredServer());
    return *_client;
}

nakama::Socket& NakamaSessionManager::Socket() {
    if (!_socket) _socket = Client().NewSocket();
    return *_socket;
}

Reply<std::string> NakamaSessionManager::Rpc(const std::string& function, const std::string& payload) {
    return Client().RpcAsync(Session, function, payload);
}

// Judges the session by its expiry time alone, without asking the server. The socket may be down
// while this is true.
bool NakamaSessionManager::IsConnected() const {
    return Session && !Session->HasExpired(Service<Clock>().UtcNow());
}

std::string NakamaSessionManager::UserId() const {
    return Session ? Session->UserId() : "";
}

nakama::User NakamaSessionManager::OwnUser() const {
    // Before the account has been read, the user has an id at most, and its other fields keep
    // their defaults.
    return Account ? Account->User : nakama::User{.Id = UserId()};
}

// The stored id wins over the device's own, so the player keeps the account even if the device
// later reports another identifier. The login methods read _deviceId directly, so this must run
// before them.
const std::string& NakamaSessionManager::GetDeviceId() {
    _deviceId = Prefs().GetString(deviceIdKey);
    if (_deviceId.empty()) {
        _deviceId = Service<Device>().UniqueIdentifier();
        Prefs().SetString(deviceIdKey, _deviceId);
    }
    return _deviceId;
}

void NakamaSessionManager::ConnectUser() {
    if (!HasInternet()) return;
    if (IsFacebookUsed()) {
        Run(LoginWithFacebook([this](FacebookResponse response) { OnFacebookResponded(response); }));
        return;
    }
    // Started but not awaited, so a slow social network does not hold up the device login.
    if (!Service<SocialNetwork>().IsInitialized()) Run(InitSocialNetwork());
    Run(ConnectAsync());
}

Task<AuthenticationResponse> NakamaSessionManager::ConnectAsync() {
    GetDeviceId();
    // Must come before the login: after a broken migration the device id may lead to the wrong
    // account, or to none, and a new one would then be created.
    co_await UndoUnfinishedMigration();
    const AuthenticationResponse result = co_await RestoreTokenAsync();
    // A new account raises both events, this one first, so its setup is started before the
    // handlers of a successful connection.
    if (result == NewAccountCreated) OnNewAccountCreated();
    result == Error ? OnConnectionFailure() : OnConnectionSuccess();
    co_return result;
}

Task<AuthenticationResponse> NakamaSessionManager::RestoreTokenAsync() {
    const std::string token = co_await StoredToken();
    if (token.empty()) co_return co_await AuthenticateAsync();
    Session = Client().RestoreSession(token, _deviceId);
    // A restored session is only a token until the server accepts it. Reading the account proves
    // it; an expired token skips that request and goes straight to the device login.
    if (!IsConnected() || !co_await RefreshAccount()) co_return co_await AuthenticateAsync();
    co_return co_await ConnectSocketAsync() ? Authenticated : Error;
}

Task<AuthenticationResponse> NakamaSessionManager::AuthenticateAsync() {
    const AuthenticationResponse result = co_await AuthenticateDeviceIdAsync();
    if (result == Error || !co_await RefreshAccount()) co_return Error;
    co_await ConnectSocketAsync();  // the keep-alive tries again
    StoreSessionToken();
    // Passes on whether the account is new, which ConnectAsync needs to raise the right events.
    co_return result;
}

Task<AuthenticationResponse> NakamaSessionManager::AuthenticateDeviceIdAsync() {
    try {
        // False forbids creating an account. Only a 404, meaning that the id has none, leads on to
        // CreateAccountAsync; a server that cannot be reached must not cost the player the old
        // account.
        Session = co_await Client().AuthenticateDeviceAsync(_deviceId, false);
        co_return Authenticated;
    } catch (const std::exception& error) {
        if (StatusCodeOf(error) != 404) {
            LogError("Counldn't connect to Nakama server; message: {}", error.what());
            co_return Error;
        }
    }
    // Placed after the handler because C++ does not allow co_await inside a catch block.
    co_return co_await CreateAccountAsync();
}

Task<AuthenticationResponse> NakamaSessionManager::CreateAccountAsync() {
    try {
        Session = co_await Client().AuthenticateDeviceAsync(_deviceId, true);
        co_return NewAccountCreated;
    } catch (const std::exception& error) {
        LogError("Couldn't create account using DeviceId; message: {}", error.what());
        co_return Error;
    }
}

Task<std::optional<nakama::Account>> NakamaSessionManager::GetAccountAsync() {
    try {
        co_return co_await Client().GetAccountAsync(Session);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

// A failed read empties Account and does not keep the old copy, so code that runs later has to
// check it before use.
Task<bool> NakamaSessionManager::RefreshAccount() {
    Account = co_await GetAccountAsync();
    co_return Account.has_value();
}

void NakamaSessionManager::StoreSessionToken() {
    if (!Session) return LogWarning("There is no session whose token could be stored");
    Service<SecretStore>().Store(authTokenKey, Session->AuthToken());
}

// Without a session nothing happens, so a second call raises no second event. Session and account
// are cleared first, so handlers already see the player as logged out.
void NakamaSessionManager::Disconnect() {
    if (!Session) return;
    Session = nullptr;
    Account.reset();
    OnDisconnected();
}

void NakamaSessionManager::SendRequest(std::string url,
                                       std::function<void(const nlohmann::json&)> callbackOnSuccess,
                                       std::function<void(const std::string&)> callbackOnFail) {
    Run(FetchJson(std::move(url), std::move(callbackOnSuccess), std::move(callbackOnFail)));
}

Task<bool> NakamaSessionManager::ConnectSocketAsync() {
    // The old socket may belong to an earlier session, so it is closed before connecting with the
    // current one. A failure to close is ignored.
    if (_socket) co_await Succeeds(_socket->CloseAsync());
    co_return co_await Succeeds(Socket().ConnectAsync(Session));
}

void NakamaSessionManager::InitSocketRefresher() {
    IsPaused = false;
    Run(KeepSocketConnected());
}

Sequence NakamaSessionManager::KeepSocketConnected() {
    while (true) {
        // Pausing skips the attempt but keeps the loop alive, so connecting resumes at the first
        // round after IsPaused is cleared.
        if (!IsPaused && !Socket().IsConnected()) SocketConnectAsync();
        co_await Seconds(connectivityCheckPeriod);
    }
}

void NakamaSessionManager::SocketConnectAsync() {
    // An attempt may last longer than the period between checks; this keeps a second one from
    // starting beside it.
    if (!checkConnectionTask.IsRunning()) checkConnectionTask = Run(TryToConnectAsync());
}

Task<bool> NakamaSessionManager::TryToConnectAsync() {
    // An open socket counts as success and is not connected again.
    co_return Socket().IsConnected() || co_await Succeeds(Socket().ConnectAsync(Session));
}

}  // namespace dizava
