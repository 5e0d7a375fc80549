#pragma once

#include "gameplay/screens.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Button;
struct SocialResult;

/// The panel that invites friends from the social network. Its login links no account.
class FacebookController final : public SingletonBehaviour<FacebookController> {
public:
    Ref<Node> FacebookInvitePanel, InformText;
    Ref<Button> FacebookInviteButton, FacebookLoginButtonOnSettingsScreen;
    /// Opens the panel.
    Ref<Button> FacebookShareButton;
    Ref<Node> FacebookIconOnShareButton, FacebookTextOnShareButton;

    void OpenFacebookPanel();
    void CloseFacebookPanel();
    void AppRequest();
    void LoginButtonOnSettingsScreen();
    void SetFacebookShareIconAndText();

    void Start() override { SetFacebookShareIconAndText(); }

private:
    Sequence Invite();
    void CallBackAppResult(const SocialResult& result);
    Sequence LoginToFaceBook();
    void SetLoginButtonOnSettingsScreen();

    SavedScreen currentScreen;
};

}  // namespace dizava
