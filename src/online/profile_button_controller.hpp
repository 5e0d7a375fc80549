#pragma once

#include "online/side_button.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Image;

/// The side button that shows the player's avatar and crown, and opens the profile.
class ProfileButtonController final : public SingletonBehaviour<ProfileButtonController, SideButton> {
public:
    /// The look with the avatar, and the one before it is known.
    Wired<Ref<Node>> CusttomProfilePanel{"CusttomProfilePanel"};
    Wired<Ref<Node>> DefaultProfilePanel{"DefaultProfilePanel"};
    Wired<Ref<Image>> CustomProfileImage{"CustomProfileImage"};
    Wired<Ref<Image>> CrownProfileImage{"CrownProfileImage"};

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
    Wired<Ref<Image>> CustomProfileImage{"CustomProfileImage"};
    Wired<Ref<Text>> DisplayNameText{"DisplayNameText"};

    void SetProfileImage();

    void Start() override;
    void OnEnable() override { SetProfileImage(); }
};

}  // namespace dizava
