/*
 * Runs the invitation panel and the plain social login beside it. An invitation logs the player in
 * if needed, sends the request and then handles its result; the settings button logs in or out
 * without inviting anyone. Both paths refresh the login captions afterwards, since the login state
 * may have changed meanwhile.
 */
#include "online/facebook_controller.hpp"

#include "engine/button.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/dialog_motion.hpp"
#include "meta/shop_controller.hpp"
#include "online/nakama_facebook_controller.hpp"
#include "platform/social_network.hpp"

namespace dizava {
namespace {

SocialNetwork& Social() {
    return Service<SocialNetwork>();
}

// Runs after a log-in has finished: having no token then is taken as a cancelled login, otherwise
// the user and the granted permissions are logged.
void AuthCallback() {
    const auto token = Social().CurrentAccessToken();
    if (!token) return LogInfo("User cancelled login");
    LogInfo("{}", token->UserId);
    for (const std::string& permission : token->Permissions) LogInfo("{}", permission);
}

}  // namespace

void FacebookController::OpenFacebookPanel() {
    // The video panel is closed first, so that it does not stay open under this one.
    if (ScreenManager().ActiveScreen() == Screens::WatchPanel) ShopController::instance->CloseVideoPanel();
    InformText->SetActive(true);
    currentScreen.Enter(Screens::FacebookInvitePanel);
    Sounds().PlaySoundFx("pop");
    FacebookInviteButton->node.SetActive(true);
    SetLoginButtonOnSettingsScreen();
    OpenDialog(*FacebookInvitePanel);
}

void FacebookController::CloseFacebookPanel() {
    currentScreen.Restore();
    Sounds().PlayButtonClick();
    CloseDialog(*FacebookInvitePanel);
}

void FacebookController::AppRequest() {
    Sounds().PlayButtonClick();
    Run(Invite());
}

Sequence FacebookController::Invite() {
    if (!Social().IsLoggedIn()) co_await Social().LogInWithReadPermissions({});
    SetLoginButtonOnSettingsScreen();
    const auto result = Social().AppRequest("Eğlenceli ve Eğitici Zidada Oyunu", "app_non_users");
    // Logged before the answer is awaited, so a click counts even if the player then cancels the
    // request.
    LogEvent("ce_facebook_share_click");
    CallBackAppResult(co_await result);
}

// A cancelled request brings the text and the button back for another try, a successful one is
// logged as done, and a failed one only leaves its raw result in the log.
void FacebookController::CallBackAppResult(const SocialResult& result) {
    LogInfo("app request result : {}", result.RawResult);
    if (result.Cancelled) {
        InformText->SetActive(true);
        FacebookInviteButton->node.SetActive(true);
    } else if (result.Error.empty()) {
        LogEvent("ce_facebook_share_done");
        InformText->SetActive(true);
    }
}

void FacebookController::LoginButtonOnSettingsScreen() {
    if (Social().IsLoggedIn()) {
        Social().LogOut();
        SetLoginButtonOnSettingsScreen();
    } else {
        Run(LoginToFaceBook());
    }
}

Sequence FacebookController::LoginToFaceBook() {
    co_await Social().LogInWithReadPermissions({});
    AuthCallback();
    SetLoginButtonOnSettingsScreen();
}

void FacebookController::SetLoginButtonOnSettingsScreen() {
    // This caption asks only for a login, while the call below also asks for a linked account.
    // After an invitation's login on an unlinked account, the first therefore says "Çıkış Yap" and
    // the second "Giriş Yap".
    SetLoginCaption(*FacebookLoginButtonOnSettingsScreen, Social().IsLoggedIn());
    NakamaFacebookController::instance->ShowConnectButtonSettingsScreen();
}

void FacebookController::SetFacebookShareIconAndText() {
    FacebookShareButton->SetEnabled(true);
    FacebookIconOnShareButton->SetActive(true);
    FacebookTextOnShareButton->SetActive(true);
}

}  // namespace dizava
