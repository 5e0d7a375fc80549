/*
 * Runs the dialog in which a player edits the display name and avatar, from opening it to
 * refreshing the screens that show the result. The grid cells and the dialog share one selection,
 * held by the controller: setting up or clicking a cell writes it, and saving reads its index.
 * Saving is a coroutine that may outlast the dialog, so both it and the closing code ask the saved
 * screen whether the dialog is still entered. During a forced first edit neither the back button
 * nor the close button works until a save has ended, well or badly.
 */
#include "online/profile_edit_controller.hpp"

#include <cmath>
#include <numbers>

#include "base/text.hpp"
#include "competition/leaderboard_ui_controller.hpp"
#include "competition/tournament_ui_controller.hpp"
#include "engine/button.hpp"
#include "engine/text_input.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/dialog_motion.hpp"
#include "online/avatars.hpp"
#include "online/nakama_facebook_controller.hpp"
#include "online/nakama_session_manager.hpp"
#include "online/player_metadata.hpp"
#include "online/profile_button_controller.hpp"
#include "platform/preferences.hpp"
#include "teams/team_menu_ui.hpp"

namespace dizava {
namespace {

constexpr const char* openedBeforeKey = "ProfileForceWriteName";
constexpr int shortestName = 3, longestName = 15;

// As t goes from 0 to 1 the sine makes three half swings: the scale is (1.1, 1.3) at t = 1/6,
// (0.9, 0.7) at 1/2 and back to (1, 1) at the end. A hidden warning, at scale 0, is therefore left
// visible. The earlier tween is cancelled so that two do not write the same scale.
void Shake(Node& warning) {
    CancelTweens(warning);
    Tween(warning, 0.35f, [&warning](float t) {
        const float swing = std::sin(t * 3 * std::numbers::pi_v<float>);
        warning.scale = Vec2{1, 1} + Vec2{0.1f, 0.3f} * swing;
    });
}

}  // namespace

void ProfileButton::SetUp(int index, bool selected) {
    ProfileImageIndex = index;
    ProfileImage->sprite =
        index == socialAvatar ? NakamaFacebookController::instance->FBSprite : AvatarSprite(index);
    ProfileFrame->SetActive(selected);
    if (selected) ProfileEditController::instance->SelectedProfileButton = this;
}

// The old frame goes off before the new one comes on, so a second click on the selected cell still
// leaves it framed.
void ProfileButton::OnClickProfileButton() {
    Ref<ProfileButton>& selected = ProfileEditController::instance->SelectedProfileButton;
    if (selected) selected->ProfileFrame->SetActive(false);
    selected = this;
    ProfileFrame->SetActive(true);
    ProfileEditController::instance->ProfileDisplayNameInputField->Focus();  // the name can still be typed
}

void ProfileEditController::Start() {
    ProfileDisplayNameInputField->characterLimit = longestName;
    ProfileDisplayNameInputField->onValueChanged.Add(*this,
                                                     [this](const std::string&) { ShowNameWarning(); });
}

void ProfileEditController::OpenProfileEditPanel() {
    Sounds().PlaySoundFx("pop");
    currentScreen.Enter(Screens::ProfileEditPanel);
    SetProfilePictures();
    OpenDialog(*ProfileEditPanel);

    // Read before the next line overwrites it; in the other order no opening would be forced.
    const bool forced = Prefs().GetInt(openedBeforeKey) != 1;
    Prefs().SetInt(openedBeforeKey, 1);
    AllowLeaving(!forced);
    // Filled before the warning is hidden below, because a change of the value runs
    // ShowNameWarning, which would show the warning for an empty name.
    ProfileDisplayNameInputField->SetText(forced ? "" : Online().OwnUser().DisplayName);
    ProfileDisplayNameInputField->Focus();
    // Nothing was typed yet, so there is nothing to warn about; typing or saving tells.
    CancelTweens(*ProfileDisplayNameWarningText);
    ProfileDisplayNameWarningText->SetScale(0);
}

void ProfileEditController::AllowLeaving(bool allowed) {
    ScreenManager().backButtonDisabled = !allowed;
    CloseButton->node.SetActive(allowed);
}

void ProfileEditController::CloseProfileEditPanel() {
    if (!currentScreen.IsEntered()) return;  // closed by hand while a save was ending
    ScreenManager().backButtonDisabled = false;
    Sounds().PlayButtonClick();
    currentScreen.Restore();
    CloseDialog(*ProfileEditPanel);
}

void ProfileEditController::SetProfilePictures() {
    const NakamaFacebookController& social = *NakamaFacebookController::instance;
    const bool hasPicture = Online().IsFacebookUsed() && social.IsFacebookReady && social.FBSprite;
    const int current = Online().ProfilePictureIndex();
    // If the current avatar is the social one and its cell is hidden, nothing is selected, and
    // UpdateProfile falls back to the index already in use.
    SelectedProfileButton = nullptr;
    // A cell's avatar number comes from its place among the children, starting at socialAvatar.
    // Hidden cells are counted too, so reordering the children changes which avatar each one
    // means.
    int index = socialAvatar;
    for (Node* cell : ProfilePictureContainer->Children()) {
        cell->SetActive(index != socialAvatar || hasPicture);
        if (cell->IsActive()) cell->Get<ProfileButton>()->SetUp(index, index == current);
        ++index;
    }
}

std::string ProfileEditController::TypedName() const {
    return Trim(WithoutHiddenCharacters(ProfileDisplayNameInputField->GetText()));
}

// Two characters show the warning, three hide it. A running shake is cancelled first, or it would
// go on writing the scale.
void ProfileEditController::ShowNameWarning() {
    CancelTweens(*ProfileDisplayNameWarningText);
    ProfileDisplayNameWarningText->SetScale(Length(TypedName()) < shortestName ? 1 : 0);
}

void ProfileEditController::UpdateProfile() {
    if (Length(TypedName()) < shortestName) return Shake(*ProfileDisplayNameWarningText);
    Run(Save(TypedName(), SelectedProfileButton ? SelectedProfileButton->ProfileImageIndex
                                                : Online().ProfilePictureIndex()));
}

Sequence ProfileEditController::Save(std::string name, int avatar) {
    ScreenManager().EnableWaitingPanel();
    const bool saved = co_await Online().UpdateUserInfoAsync(name, avatar) != AuthenticationResponse::Error;
    LogInfo("{}", saved ? "basaryila guncellendi" : "guncellerken hata aldik");
    ScreenManager().DisableWaitingPanel();
    ScreenManager().ShowWarningPanel(
        saved ? "Profiliniz başarıyla güncellendi." : "Hata oluştu sonra tekrar deneyiniz!", saved);
    // Without a connection, the first edit would otherwise lock the player out of the game.
    if (currentScreen.IsEntered()) AllowLeaving(true);
    if (!saved) co_return;
    // The save does not renew the local copy of the account, so it is read again before the other
    // screens redraw from it. If that fails the dialog stays open, but can be left.
    if (co_await Online().UpdateAccountAsync() == AuthenticationResponse::Error)
        co_return LogInfo("guncellendi fakat account alamadik");
    ShowSavedProfile();
    CloseProfileEditPanel();
}

void ProfileEditController::ShowSavedProfile() {
    if (ScreenManager().BaseScreen() != Screens::Gameplayscreen)
        ProfileButtonController::instance->ShowButton();
    LeaderboardUIController::instance->RefreshOwnRows();
    TournamentUIController::instance->RefreshOwnRows();
    if (ProfileImageSetter::instance->IsActiveAndEnabled()) ProfileImageSetter::instance->SetProfileImage();
    if (Teams().IsOpenOn(TeamTabContent::Members)) Teams().RefreshTeamMembers();
}

}  // namespace dizava
