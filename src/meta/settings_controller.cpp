/*
 * Runs the settings panel on top of state that lives elsewhere. The sliders write into the sound
 * manager's volume fields, and its setters apply and store the values while the slider moves. The
 * reminder switch is an int preference that is read back after a toggle. The social button tries
 * an application link first and falls back to a web page, judging by whether the game was paused
 * within a second.
 */
#include "meta/settings_controller.hpp"

#include "engine/button.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/dialog_motion.hpp"
#include "meta/feedback_mail.hpp"
#include "meta/shop_controller.hpp"
#include "meta/ui_effects.hpp"
#include "online/nakama_facebook_controller.hpp"
#include "platform/device.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"

namespace dizava {
namespace {

constexpr const char* reminderKey = "AllowNotification";

std::string LinkOfSetting(std::string_view name) {
    return Service<Settings>().Get(name);
}

}  // namespace

void SettingsController::OpenSettingsPanel() {
    Sounds().PlaySoundFx("pop");
    currentScreen.Enter(Screens::SettingsPanel);
    musicSlider->SetValue(Sounds().musicVolumeValue);
    soundSlider->SetValue(Sounds().soundVolumeValue);
    // Reads the sliders, so it has to come after the two SetValue calls.
    RedrawHandles();
    NakamaFacebookController::instance->ShowConnectButtonSettingsScreen();
    OpenDialog(*SettingsPanel);
}

void SettingsController::CloseSettingsPanel() {
    Sounds().PlayButtonClick();
    currentScreen.Restore();
    CloseDialog(*SettingsPanel);
    After(DialogMotion().seconds, [] {
        Sounds().setBgMusicVolume();
        Sounds().setSoundEffectsVolume();
    });
}

// The off sprite stands for exactly 0; a volume of 0.01 still shows the on sprite.
void SettingsController::RedrawHandles() {
    musicHandleImage->sprite = musicSlider->Value() != 0 ? MusicOn : MusicOff;
    soundHandleImage->sprite = soundSlider->Value() != 0 ? SoundOn : SoundOff;
}

void SettingsController::OnMusicSliderChange() {
    Sounds().musicVolumeValue = musicSlider->Value();
    Sounds().setBgMusicVolume();
    RedrawHandles();
}

void SettingsController::OnSoundSliderChange() {
    Sounds().soundVolumeValue = soundSlider->Value();
    Sounds().setSoundEffectsVolume();
    RedrawHandles();
}

void SettingsController::InitNotificaton() {
    // Without a stored choice reminders start switched on, and that default is stored too.
    if (!Prefs().HasKey(reminderKey)) Prefs().SetInt(reminderKey, 1);
    AllowNotification = Prefs().GetInt(reminderKey);
    if (AllowNotification != 1) Progress().CancelAllNotifications();
    NotificatonImage->SetOn(AllowNotification == 1);
}

void SettingsController::ToggleNotificaton() {
    Sounds().PlayButtonClick();
    // The field still holds the old choice here: 0 becomes 1, anything else becomes 0.
    // InitNotificaton then loads the new value, cancels pending notifications if it is off, and
    // redraws the switch.
    Prefs().SetInt(reminderKey, AllowNotification == 0 ? 1 : 0);
    Prefs().Flush();
    InitNotificaton();
}

void SettingsController::SendMail() {
    OpenFeedbackMail();
}

void SettingsController::OnClick_TwitterButton() {
    if (std::exchange(_bTwitterButtonPressed, true)) return;
    // An earlier pause leaves this flag true. Not cleared before the link opens, it would make the
    // check a second later skip the web page.
    _leftApp = false;
    // Without the network's own application the web page opens, so only that one tells of a failure.
    Service<Device>().OpenUrl(LinkOfSetting("social_app_link"));
    // Still in front a second later: no application took the link.
    After(1, [this] {
        if (!_leftApp) OpenLink(LinkOfSetting("social_web_link"));
    });
}

void SettingsController::OnApplicationPause(bool paused) {
    // Set on pausing and on resuming alike, as both show that the game was left. Resuming also
    // lets the button work again.
    _leftApp = true;
    if (!paused) _bTwitterButtonPressed = false;
}

void SettingsController::ShopButtonOnSettings() {
    constexpr float seconds = 0.3f;
    CloseDialog(*SettingsPanel, seconds);
    After(seconds, [this] {
        if (!currentScreen.IsEntered()) return;  // the Back key came first
        // The settings screen is left before OpenShopPanel enters the shop's own.
        currentScreen.Restore();
        ShopController::instance->OpenShopPanel();
    });
}

}  // namespace dizava
