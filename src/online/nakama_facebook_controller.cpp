/*
 * Links the game account to a social login and carries the player through what follows. The
 * connect panel and the settings button both start the same link, and one handler sorts its
 * outcome: linked, cancelled, in conflict with another account, or refused. A conflict met in the
 * panel offers a migration, which on success ends in the same steps as a first link: name, bonus,
 * flag, avatar and a reload. Separate sequences upload or merge the progress, and others show or
 * hide the welcome screen's button.
 */
#include "online/nakama_facebook_controller.hpp"

#include <nlohmann/json.hpp>

#include "base/json_fields.hpp"
#include "base/text.hpp"
#include "engine/button.hpp"
#include "engine/text.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/dialog_motion.hpp"
#include "meta/section_gift_animator.hpp"
#include "online/avatars.hpp"
#include "online/nakama_session_manager.hpp"
#include "online/player_data_storage.hpp"
#include "online/player_metadata.hpp"
#include "platform/social_network.hpp"
#include "services/ads_controller.hpp"

namespace dizava {
namespace {

void SetCaption(Button& button, const Markup& caption) {
    button.node.GetInChildren<Text>()->text = caption;
}

void ShowFailure() {
    ScreenManager().ShowWarningPanel("Hata oluştu! Daha sonra tekrar deneyiniz.", false);
}

/// For a link begun in the settings, where the conflict page is out of sight. The welcome screen leads to it
/// only on a device that has never been linked.
void ExplainConflict() {
    Markup text = "Bu hesap başka bir oyun hesabına bağlı.";
    if (!Online().IsFacebookUsed()) text += " O hesaba geçmek için ana ekrandan bağlan.";
    ScreenManager().ShowWarningPanel(text, false);
}

/// A log-in that met a conflict belongs to another game account; kept, it would read as this one's link.
void ForgetConflictingLogin() {
    Service<SocialNetwork>().LogOut();
}

// Undoes what starting a link or migration did: the waiting panel goes and the button can be
// pressed again.
void OfferRetry(Button& button) {
    ScreenManager().DisableWaitingPanel();
    button.SetInteractable(true);
}

/// Empty when the reply has none. The name shows in a line of its own, so it keeps no hidden characters.
std::string FirstNameIn(const SocialResult& reply) {
    try {
        // Trimmed last, so that spaces next to a removed hidden character go too, and a name made
        // only of these ends up empty.
        return reply.Error.empty()
                   ? Trim(WithoutHiddenCharacters(TextAt(ParseJson(reply.RawResult), "first_name")))
                   : "";
    } catch (const MalformedJson&) {
        return "";
    }
}

/// The settings offer to log out only of a login that the account is linked to; any other login, such as the
/// invitation's, leaves the link on offer.
bool LoggedInAndLinked() {
    // The account is optional, so it is tested before its id is read.
    const std::optional<nakama::Account>& account = Online().Account;
    return account && !account->User.FacebookId.empty() && Service<SocialNetwork>().IsLoggedIn();
}

void LogSyncStart() {
    LogInfo("*********** OnProcessControl() cagrildi: {:.2f}", RealTime());
}

}  // namespace

void SetLoginCaption(Button& button, bool loggedIn) {
    SetCaption(button, loggedIn ? Markup("Çıkış Yap") : Markup("Giriş Yap"));
}

void NakamaFacebookController::OpenFacebookPanel() {
    // An earlier attempt may have left the button disabled or the conflict page showing, so both
    // are reset on opening.
    ConnectButtonFacebookConnectPanel->SetInteractable(true);
    ShowPage(*FacebookConnectInnerPanel);
    currentScreen.Enter(Screens::FacebookConnectPanel);
    Sounds().PlaySoundFx("pop");
    OpenDialog(*FacebookConnectPanel);
}

void NakamaFacebookController::CloseFacebookPanel() {
    // Leaving from the conflict page means the migration is declined, so its login must not
    // remain.
    if (FacebookConnectConflictPanel->IsActive()) ForgetConflictingLogin();
    currentScreen.Restore();
    Sounds().PlayButtonClick();
    CloseDialog(*FacebookConnectPanel);
}

void NakamaFacebookController::ShowPage(Node& page) {
    // Pages are compared by address, so showing one hides the other.
    for (const Ref<Node>& each : {FacebookConnectInnerPanel, FacebookConnectConflictPanel})
        each->SetActive(each.Get() == &page);
}

void NakamaFacebookController::OnFacebookConnectFBConnectPanel() {
    // Checked before anything is disabled, so the button stays usable after the warning.
    if (!Online().IsConnected()) return ShowFailure();
    ConnectButtonFacebookConnectPanel->SetInteractable(false);
    ScreenManager().EnableWaitingPanel();
    LinkFacebook();
}

void NakamaFacebookController::ShowConnectButtonSettingsScreen() {
    SetLoginCaption(*ConnectButtonSettingsScreen, LoggedInAndLinked());
    ConnectButtonSettingsScreen->SetInteractable(true);
}

void NakamaFacebookController::OnConnectButtonSettingsScreenClick() {
    // The click does what the caption offers, since both depend on the same test. Logging out here
    // ends only the social login and does not unlink the account.
    if (LoggedInAndLinked()) {
        Service<SocialNetwork>().LogOut();
        return SetLoginCaption(*ConnectButtonSettingsScreen, false);
    }
    // Stands in until the response handler sets a real caption.
    SetCaption(*ConnectButtonSettingsScreen, "...");
    LinkFacebook();
}

void NakamaFacebookController::LinkFacebook() {
    Online().ConnectFacebook([this](FacebookResponse response) { OnFacebookRespondedAsync(response); });
}

// Serves links begun in the panel and in the settings alike, so it resets the controls of both
// places. Whether the panel's screen is entered tells the two apart in a conflict.
void NakamaFacebookController::OnFacebookRespondedAsync(FacebookResponse response) {
    switch (response) {
        case FacebookResponse::Linked: Run(OnFacebookLinkedFirstTimeAsync()); return;
        case FacebookResponse::Cancelled:
            OfferRetry(*ConnectButtonFacebookConnectPanel);
            SetLoginCaption(*ConnectButtonSettingsScreen, false);
            return LogInfo("user cancelled");
        case FacebookResponse::Conflict:
            OfferRetry(*MigrateButton);
            LogInfo("conflict var");
            // The login is kept on this path, because Migrate needs its access token.
            if (currentScreen.IsEntered()) return ShowPage(*FacebookConnectConflictPanel);
            ExplainConflict();
            // No migration can follow from the settings, so the conflicting login is dropped and
            // the caption offers a login again.
            ForgetConflictingLogin();
            return SetLoginCaption(*ConnectButtonSettingsScreen, false);
        default: return ReportRefusal(*ConnectButtonFacebookConnectPanel);
    }
}

// The button is a parameter because a failed link is retried with the connect button, but a failed
// migration with the migrate button.
void NakamaFacebookController::ReportRefusal(Button& toRetry) {
    OfferRetry(toRetry);
    ShowFailure();
    LogInfo("eror var yada facebook not init var");
    SetLoginCaption(*ConnectButtonSettingsScreen, false);
}

Sequence NakamaFacebookController::Migrate() {
    MigrateButton->SetInteractable(false);
    ScreenManager().EnableWaitingPanel();
    const auto token = Service<SocialNetwork>().CurrentAccessToken();
    // The token is tested first, so no migration is asked for without a login; a missing token and
    // a failed migration are reported alike.
    if (!token || !co_await Online().MigrateDeviceIdAsync(token->TokenString))
        co_return ReportRefusal(*MigrateButton);
    ScreenManager().DisableWaitingPanel();
    // From here the account counts as linked, so the rest is shared with a first link.
    co_await OnFacebookLinkedFirstTimeAsync();
}

// Finishes a link or a migration. The steps that change the player's data come after the name
// request, so if that throws, no bonus is given, no flag is set and the scene is not reloaded.
Sequence NakamaFacebookController::OnFacebookLinkedFirstTimeAsync() {
    SetLoginCaption(*ConnectButtonSettingsScreen, true);
    std::string name;
    try {
        // A request that throws ends the sequence with a retry, whereas a reply with an error or
        // without a readable name gives an empty text and the sequence goes on.
        name = FirstNameIn(co_await Service<SocialNetwork>().Graph("me?fields=first_name"));
    } catch (const std::exception&) {
        OfferRetry(*ConnectButtonFacebookConnectPanel);
        co_return ShowFailure();
    }
    // An empty name would overwrite the one the player already has.
    if (!name.empty()) co_await Online().UpdateUserInfoAsync(name, socialAvatar);

    // The flag is stored along with the coins, so that quitting before the reload cannot earn them twice.
    if (!Online().IsFacebookUsed()) SectionGiftAnimator::instance->AnimateCoinsGeneral(firstLinkBonus, false);
    // Must come after the test above, which would otherwise find the flag set and never give the
    // bonus.
    Online().SetFacebookUsed();
    co_await Online().UpdateAvatarIndexAsync(socialAvatar);
    AdsController::HideBanner();
    Engine::Current().LoadScene("Loader");
}

Sequence NakamaFacebookController::CreatePicture() {
    const Sprite picture = co_await FetchSocialPicture("me");
    // Without a picture, FBSprite keeps its earlier value.
    if (!picture) co_return;
    FBSprite = picture;
    LogInfo("*********** CreatePicture() cagrildi: {:.2f}", RealTime());
}

// A failure is only logged here, while MergeProgress shows the player a warning.
Sequence NakamaFacebookController::UploadProgress() {
    LogSyncStart();
    try {
        if (co_await playerDataStorage->UpdatePlayerData() == PlayerDataResponse::UpdatedWithLocalData)
            LogInfo("ilerleme kaydedildi...");
    } catch (const std::exception& error) {
        LogInfo("ilerleme kaydedilirken hata olustu {}", error.what());
    }
}

Sequence NakamaFacebookController::MergeProgress() {
    LogSyncStart();
    try {
        const auto result = co_await playerDataStorage->UpdatePlayerDataForFirstTimeLinkedFacebook();
        // With any other result there is no server progress to announce, so the sequence ends
        // silently.
        if (result != PlayerDataResponse::UpdatedWithServerData) co_return;
        ScreenManager().ShowWarningPanel("İlerlemeniz başarılı bir şekilde yüklenmiştir.", true);
        // The score on the main screen was written before the merge, so it is set again from the
        // merged progress.
        ScreenManager().ScoreTextInMainScreen->text = Markup(FormatN0(Progress().score()));
    } catch (const std::exception&) {
        ShowFailure();
    }
}

void NakamaFacebookController::InitFBConnectButtonInMainScreen() {
    // A tween still running would go on changing the scale after it is set to 0.
    CancelTweens(ConnectButtonMainScreen->node);
    ConnectButtonMainScreen->node.SetScale(0);
}

void NakamaFacebookController::ShowFBConnectButtonInMainScreen() {
    // Ends an earlier wait, so that repeated calls leave one sequence to scale the button up.
    showingButton_.Stop();
    showingButton_ = Run(ShowButtonOnceConnected());
}

Sequence NakamaFacebookController::ShowButtonOnceConnected() {
    co_await NextFrame();
    // Tested before the wait, so a device that has been linked never gets the button.
    if (Online().IsFacebookUsed()) co_return;
    // The button appears only after a login has succeeded, since linking needs a connection to the
    // backend.
    co_await Until([] { return Online().ConnectionSuccess; });
    ScreenManager().ScaleUpButton(ConnectButtonMainScreen->node);
}

void NakamaFacebookController::HideFBConnectButtonInMainScreen() {
    // A wait still pending would bring the button back as soon as the login succeeds.
    showingButton_.Stop();
    ScreenManager().ScaleDown(ConnectButtonMainScreen->node);
}

}  // namespace dizava
