#pragma once

#include "online/side_button.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Image;

/// The side button that shows the player's avatar and crown, and opens the profile.
class ProfileButtonController final : public SingletonBehaviour<ProfileButtonController, SideButton> {
public:
    /// The look with the avatar, and the one before it is known.
    Ref<Node> CusttomProfilePanel, DefaultProfilePanel;
    Ref<Image> CustomProfileImage, CrownProfileImage;

    void HandleClick() override;
    void Start() override;

private:
    Sequence ShowSequence() override;
    std::string LockedWarning() const override;
    void ShowAvatarLook(bool known);
    Sequence SetProfileImage();
    Sequence SetProfileCrown();
};

/// The player's avatar and name at the top of the profile. The button among its children opens the editor.
class ProfileImageSetter final : public SingletonBehaviour<ProfileImageSetter> {
public:
    Ref<Image> CustomProfileImage;
    Ref<Text> DisplayNameText;

    void SetProfileImage();

    void Start() override;
    void OnEnable() override { SetProfileImage(); }
};

}  // namespace dizava
