/*
 * Shows the player's own avatar and crown on the side button, and avatar and name at the top of
 * the profile. The button starts with a default look, waits for the login, then brings in crown
 * and avatar independently: the crown needs the season controller's metadata, while the avatar
 * waits for it only when the account record has no avatar index. Both places draw the avatar
 * through ShowOwnAvatar, which also replaces an index whose social-network picture is out of
 * reach.
 */
#include "online/profile_button_controller.hpp"

#include "competition/crown_sprite_holder.hpp"
#include "competition/tournament_season_controller.hpp"
#include "engine/button.hpp"
#include "engine/text.hpp"
#include "online/avatars.hpp"
#include "online/nakama_facebook_controller.hpp"
#include "online/nakama_session_manager.hpp"
#include "online/portrait_controllers.hpp"
#include "online/profile_edit_controller.hpp"
#include "services/remote_config_controller.hpp"

namespace dizava {
namespace {

Until MetadataIsReady() {
    return Until([] { return TournamentSeasonController::instance->playerMetadataIsReady; });
}

/// A player whose social-network picture cannot be had gets a random avatar, on the backend too.
Sequence ShowOwnAvatar(Ref<Image> image, int index) {
    const Ref<NakamaFacebookController> social = NakamaFacebookController::instance;
    // The wait below makes sense only after a login through the social network in this scene;
    // otherwise the index is replaced.
    if (index == socialAvatar && Online().IsFacebookUsed() && social->IsFacebookReady) {
        co_await Until([social] { return bool(social->FBSprite); });
        image->sprite = social->FBSprite;
        co_return;
    }
    if (index == socialAvatar) {
        index = RandomAvatarIndex();
        // Runs on the session manager, so that StopAllSequences on the calling component does not
        // cut the upload short.
        Online().Run(Online().UpdateAvatarIndexAsync(index));
    }
    image->sprite = AvatarSprite(index);
}

}  // namespace

void ProfileButtonController::Start() {
    SideButton::Start();
    CrownProfileImage->node.SetActive(false);
    ShowAvatarLook(false);
}

void ProfileButtonController::ShowAvatarLook(bool known) {
    DefaultProfilePanel->SetActive(!known);
    CusttomProfilePanel->SetActive(known);
}

Sequence ProfileButtonController::ShowSequence() {
    ShowAvatarLook(false);
    InitButton();  // after a save it comes in anew
    SlideIn();
    co_await Until([] { return Online().ConnectionSuccess; });
    Run(SetProfileCrown());
    co_await SetProfileImage();
}

Sequence ProfileButtonController::SetProfileImage() {
    // A new account gets its avatar only after the login.
    if (Online().Account && Online().Account->User.Metadata.find("avatar_index") == std::string::npos)
        co_await MetadataIsReady();
    co_await ShowOwnAvatar(CustomProfileImage, Online().ProfilePictureIndex());
    // Comes last, so that the default look stays until the avatar has its picture.
    ShowAvatarLook(true);
}

Sequence ProfileButtonController::SetProfileCrown() {
    co_await MetadataIsReady();
    CrownProfileImage->sprite = CrownSpriteHolder::CrownIn(CrownSpriteHolder::instance->profileCrownSprites,
                                                           Seasons().seasonIndex, Seasons().crownPoint);
    // Stays hidden when CrownIn gives no sprite for these points.
    CrownProfileImage->node.SetActive(bool(CrownProfileImage->sprite));
}

void ProfileButtonController::HandleClick() {
    if (WarnIfOffline()) return;
    RemoteConfigController::AddFirebaseEvent("profile_editbutton_clicked");
    PortraitUIController::instance->OpenCrownAndPortraitPanel();
}

std::string ProfileButtonController::LockedWarning() const {
    return fmt::format("Profil sayfanı görebilmek için <b>{}</b>. seviyeye ulaş!",
                       RemoteConfigController::NakamaFeatureStartIndex);
}

void ProfileImageSetter::Start() {
    // The editor's instance must be set by now, as it is dereferenced here.
    node.GetInChildren<Button>()->onClick.Add(*ProfileEditController::instance,
                                              &ProfileEditController::OpenProfileEditPanel);
}

void ProfileImageSetter::SetProfileImage() {
    DisplayNameText->SetPlain(Online().OwnUser().DisplayName);
    // This runs at each enabling. An earlier call may still be waiting for the social-network
    // picture and would otherwise set the image after this one.
    StopAllSequences();
    Run(ShowOwnAvatar(CustomProfileImage, TournamentSeasonController::instance->playerMetadata.avatar_index));
}

}  // namespace dizava
