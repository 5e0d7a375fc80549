/*
 * Declares the controller of the friend invitation panel, with the nodes and buttons it is wired
 * to. The public methods open and close the panel or start an invitation or a login, and the
 * private sequences carry on once the social network answers.
 */
#pragma once

#include "gameplay/screens.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Button;
struct SocialResult;

/// The panel that invites friends from the social network. Its login links no account.
class FacebookController final : public SingletonBehaviour<FacebookController> {
public:
    Wired<Ref<Node>> FacebookInvitePanel{"FacebookInvitePanel"};
    Wired<Ref<Node>> InformText{"InformText"};
    Wired<Ref<Button>> FacebookInviteButton{"FacebookInviteButton"};
    Wired<Ref<Button>> FacebookLoginButtonOnSettingsScreen{"FacebookLoginButtonOnSettingsScreen"};
    /// Opens the panel.
    Wired<Ref<Button>> FacebookShareButton{"FacebookShareButton"};
    Wired<Ref<Node>> FacebookIconOnShareButton{"FacebookIconOnShareButton"};
    Wired<Ref<Node>> FacebookTextOnShareButton{"FacebookTextOnShareButton"};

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
    // Needed after whatever may change the login; opening the panel refreshes the captions too.
    void SetLoginButtonOnSettingsScreen();

    // Entered by OpenFacebookPanel and restored by CloseFacebookPanel, so the two belong in pairs.
    SavedScreen currentScreen;
};

}  // namespace dizava
