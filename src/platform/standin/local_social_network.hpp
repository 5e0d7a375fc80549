#pragma once

#include <filesystem>
#include <map>

#include "platform/social_network.hpp"

namespace dizava {

/// A social network of test profiles that are nothing but a name. The same name is the same profile on every
/// device, and the local server accepts its token. A dialog shows `Pending()` and gives the player's answer.
class LocalSocialNetwork final : public SocialNetwork {
public:
    enum class Question { None, Login, Invitation };

    LocalSocialNetwork(const std::filesystem::path& dataFolder, Pictures& pictures);

    /// For tests: what goes wrong.
    struct Faults {
        bool loginUnavailable = false, graphUnsendable = false;
        std::string loginError, graphError, invitationError;
    } faults;

    /// The id that the backend knows the profile of this name by.
    static std::string ProfileId(const std::string& name);

    Question Pending() const;
    const std::string& InvitationMessage() const { return invitationMessage_; }
    /// Also works without a question, as if the player had logged in earlier.
    void SignIn(const std::string& name);
    /// Records the invitation in the data folder; nobody gets it.
    void SendInvitation();
    void Cancel();

    bool IsInitialized() const override { return initialized_; }
    Reply<> Init() override;
    void ActivateApp() override {}
    Reply<std::optional<SocialResult>> LogInWithReadPermissions(
        const std::vector<std::string>& permissions) override;
    void LogOut() override { SetProfile(""); }
    std::optional<AccessToken> CurrentAccessToken() const override;
    Reply<SocialResult> Graph(const std::string& path) override;
    Reply<SocialResult> AppRequest(const std::string& message, const std::string& filter) override;

private:
    void SetProfile(const std::string& name);
    SocialResult Answer(const std::string& path);

    const std::filesystem::path profileFile_, invitationsFile_;
    Pictures& pictures_;
    bool initialized_ = false;
    std::string name_, invitationMessage_;
    std::vector<std::string> permissions_;
    std::optional<Promise<std::optional<SocialResult>>> login_;
    std::optional<Promise<SocialResult>> invitation_;
    std::map<std::string, std::weak_ptr<const Picture>> portraits_;
};

}  // namespace dizava
