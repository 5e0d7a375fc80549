#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/reply.hpp"
#include "platform/pictures.hpp"

namespace dizava {

struct AccessToken {
    std::string TokenString, UserId;
    std::vector<std::string> Permissions;
};

/// The answer to a login, a graph request or an invitation.
struct SocialResult {
    bool Cancelled = false;
    /// Empty when it went well.
    std::string Error;
    std::string RawResult;
    /// Of a graph request for a picture.
    PicturePtr Texture;
};

/// The social network. Its friends reach the game through the backend, which imports them at a login.
/// Main thread only.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    /// Brings back the user who was logged in last time.
    virtual Reply<> Init() = 0;
    virtual void ActivateApp() = 0;

    /// No result when the login could not even be offered.
    virtual Reply<std::optional<SocialResult>> LogInWithReadPermissions(
        const std::vector<std::string>& permissions) = 0;
    virtual void LogOut() = 0;
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }

    /// A GET of a graph path such as "me?fields=first_name". Throws when it cannot be sent.
    virtual Reply<SocialResult> Graph(const std::string& path) = 0;
    /// Lets the player invite the friends that the filter leaves.
    virtual Reply<SocialResult> AppRequest(const std::string& message, const std::string& filter) = 0;
};

}  // namespace dizava
