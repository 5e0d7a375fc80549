#pragma once

#include "engine/image.hpp"
#include "gameplay/screens.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Slider;
class Toggle;

/// The settings panel: the volumes, the reminder switch and the ways to reach the studio.
class SettingsController final : public SingletonBehaviour<SettingsController> {
public:
    Wired<Ref<Node>> SettingsPanel{"SettingsPanel"};
    /// A column of the panel in which other features put their buttons.
    Wired<Ref<Node>> extraButtons{"extraButtons"};
    Wired<Ref<Slider>> musicSlider{"musicSlider"};
    Wired<Ref<Slider>> soundSlider{"soundSlider"};
    Sprite SoundOff, SoundOn, MusicOff, MusicOn;
    Wired<Ref<Image>> musicHandleImage{"musicHandleImage"};
    Wired<Ref<Image>> soundHandleImage{"soundHandleImage"};
    Wired<Ref<Toggle>> NotificatonImage{"NotificatonImage"};
    int AllowNotification = 1;

    void OpenSettingsPanel();
    void CloseSettingsPanel();
    void OnMusicSliderChange();
    void OnSoundSliderChange();
    void InitNotificaton();
    void ToggleNotificaton();
    void SendMail();
    void OnClick_TwitterButton();
    void ShopButtonOnSettings();

    void Start() override { InitNotificaton(); }
    void OnApplicationPause(bool paused) override;

private:
    void RedrawHandles();

    SavedScreen currentScreen;
    bool _bTwitterButtonPressed = false;
    bool _leftApp = false;
};

}  // namespace dizava
