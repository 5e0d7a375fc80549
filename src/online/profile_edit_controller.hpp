#pragma once

#include "gameplay/screens.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Button;
class Image;
class Text;
class TextInput;

/// One cell of the editor's grid of avatars.
class ProfileButton final : public Component {
public:
    Wired<Ref<Image>> ProfileImage{"ProfileImage"};
    Wired<Ref<Node>> ProfileFrame{"ProfileFrame"};
    int ProfileImageIndex = 0;

    void SetUp(int index, bool selected);
    void OnClickProfileButton();
};

/// The dialog in which the player chooses a name and an avatar. The first time, it must be saved to be left.
class ProfileEditController final : public SingletonBehaviour<ProfileEditController> {
public:
    Wired<Ref<Node>> ProfileEditPanel{"ProfileEditPanel"};
    Wired<Ref<Node>> ProfileDisplayNameWarningText{"ProfileDisplayNameWarningText"};
    Wired<Ref<Node>> ProfilePictureContainer{"ProfilePictureContainer"};
    Wired<Ref<TextInput>> ProfileDisplayNameInputField{"ProfileDisplayNameInputField"};
    Wired<Ref<Button>> ProfileUpdateButton{"ProfileUpdateButton"};
    Wired<Ref<Button>> CloseButton{"CloseButton"};
    Ref<ProfileButton> SelectedProfileButton;

    void OpenProfileEditPanel();
    void CloseProfileEditPanel();
    void UpdateProfile();

    void Start() override;

private:
    void AllowLeaving(bool allowed);
    void SetProfilePictures();
    std::string TypedName() const;
    void ShowNameWarning();
    Sequence Save(std::string name, int avatar);
    void ShowSavedProfile();

    SavedScreen currentScreen;
};

}  // namespace dizava
