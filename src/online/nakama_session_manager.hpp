#pragma once

#include <nlohmann/json_fwd.hpp>

#include "base/event.hpp"
#include "platform/backend.hpp"
#include "progress/singletons.hpp"

namespace dizava {

struct SocialResult;

enum class AuthenticationResponse {
    Authenticated = 0,
    Error = 1,
    NewAccountCreated = 2,
    UserInfoUpdated = 3
};
enum class FacebookResponse {
    Linked = 0,
    Error = 1,
    Cancelled = 2,
    Conflict = 3,
    NotInitialized = 4,
    Created = 5
};

/// The location of an account for a geo-IP answer: "TR34", "DE" or "OTHERS".
std::string RegionCode(const std::string& country, const std::string& region);
bool NeedsRegionLookup(const std::string& location);

/// The one connection to the backend: login, keep-alive, the social-network link and the account's profile.
/// Its tasks report a failure by their result and never throw.
class NakamaSessionManager final : public SingletonBehaviour<NakamaSessionManager> {
public:
    using FacebookHandler = std::function<void(FacebookResponse)>;

    nakama::SessionPtr Session;
    /// Absent before the login, and again after any failed fetch. OwnUser and UserId cope with that.
    std::optional<nakama::Account> Account;
    Event<> OnConnectionSuccess, OnNewAccountCreated, OnFacebookAccountCreated, OnConnectionFailure;
    Event<> OnDisconnected, OnConnectionSuccessWithFacebook;
    /// A login has succeeded in this scene; it stays set whatever happens to the connection.
    bool ConnectionSuccess = false;
    /// Holds the keep-alive.
    bool IsPaused = false;
    float connectivityCheckPeriod = 10;

    nakama::Client& Client();
    /// The same object for as long as this manager lives. Its events come on its own thread.
    nakama::Socket& Socket();
    /// Calls a server function with the current session.
    Reply<std::string> Rpc(const std::string& function, const std::string& payload = "");

    /// There is a session, and it has not expired.
    bool IsConnected() const;
    /// A social-network account has been linked on this device.
    bool IsFacebookUsed() const;
    void SetFacebookUsed();
    /// Empty without a session.
    std::string UserId() const;
    /// Without an account record, a user with nothing but the id.
    nakama::User OwnUser() const;
    int ProfilePictureIndex() const;

    /// Logs in, provided that there is internet.
    void ConnectUser();
    Task<AuthenticationResponse> ConnectAsync();
    Task<std::optional<nakama::Account>> GetAccountAsync();
    void StoreSessionToken();
    void Disconnect();
    /// Fetches a JSON document. Neither callback is called for a body that is not JSON.
    void SendRequest(std::string url, std::function<void(const nlohmann::json&)> callbackOnSuccess,
                     std::function<void(const std::string&)> callbackOnFail);

    /// Logs in to the social network and links that login to the current account.
    void ConnectFacebook(FacebookHandler handler);
    /// Moves this device to the account that owns the login. After a failure the device keeps its account.
    Task<bool> MigrateDeviceIdAsync(std::string facebookToken);

    void InitAccountReligionAndAvatar() { Run(SetUpAccount()); }
    void CheckAccountReligionAndAvater() { Run(CheckNameAndRegion()); }
    void CheckPlayerMetadata() { Run(CheckMetadata()); }
    void RefreshUserLocation();
    Task<AuthenticationResponse> UpdateUserInfoAsync(std::string displayname, int avatarindex);
    Task<AuthenticationResponse> UpdateAvatarIndexAsync(int avatarindex);
    /// Uploads the season controller's record; refused while that is not this account's.
    Task<AuthenticationResponse> UpdateUserMetadata();
    Task<AuthenticationResponse> UpdateAccountAsync();
    static std::string GetRandomDisplayName();

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override { Disconnect(); }

private:
    const std::string& GetDeviceId();
    Task<AuthenticationResponse> RestoreTokenAsync();
    Task<AuthenticationResponse> AuthenticateAsync();
    Task<AuthenticationResponse> AuthenticateDeviceIdAsync();
    Task<AuthenticationResponse> CreateAccountAsync();
    /// Gives whether there is an account afterwards.
    Task<bool> RefreshAccount();
    Task<bool> ConnectSocketAsync();
    Task<bool> TryToConnectAsync();
    void InitSocketRefresher();
    void SocketConnectAsync();
    Sequence KeepSocketConnected();

    static Sequence ActivateSocialNetwork();
    Sequence LoginWithFacebook(FacebookHandler handler);
    Task<FacebookResponse> AuthenticateFacebookAsync();
    Task<FacebookResponse> CreateFacebookAccount(std::string token);
    void OnFacebookResponded(FacebookResponse response);
    void InitOnConnectionSuccessWithFacebook();
    Sequence LogInAndLink(FacebookHandler handler);
    Task<FacebookResponse> ConnectFacebookAsync(std::optional<SocialResult> result);
    Task<FacebookResponse> LinkFacebookAsync(std::optional<SocialResult> result);
    Sequence MoveDeviceId(std::string facebookToken);
    Sequence UndoUnfinishedMigration();

    Sequence SetUpAccount();
    Sequence CheckNameAndRegion();
    Sequence CheckMetadata();
    Sequence UpdateUserRegion(std::string code);
    Reply<> SetDisplayName(const std::string& name);
    void MakeFreshMetadata(int avatar);
    Reply<std::string> UploadMetadata();
    Sequence UploadAvatar(int avatar);

    std::string _deviceId;
    std::unique_ptr<nakama::Client> _client;
    std::unique_ptr<nakama::Socket> _socket;
    SequenceHandle checkConnectionTask;
    /// The user whose record the season controller holds; empty until one is read or made.
    std::string metadataOwner_;
};

inline NakamaSessionManager& Online() {
    return *NakamaSessionManager::instance;
}

}  // namespace dizava
