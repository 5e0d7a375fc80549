#pragma once

#include "online/side_button.hpp"
#include "scenes/main_scene.hpp"
#include "scenes/widgets.hpp"

/// What the screens of the profile, the competitions and the teams have in common.
namespace dizava {

/// A round picture of a player, which shows the unknown avatar until it is set.
Image& AvatarImage(Node& parent, std::string name, const Placement& place);

/// Gives a controller whose node stands in one of the `slots` its glass button and its warning, and hides it.
void DressSideButton(SideButton& controller, Sprite icon, std::string buttonName);

/// The icon is the child "Icon" of the controller's `Button`, to which further looks can be added.
template <class T>
T& AddSideButton(const MainScene& scene, std::string name, const Placement& slot, Sprite icon,
                 std::string buttonName = "Button") {
    T& controller = scene.onlineButtons.AddChild(std::move(name), slot).Add<T>();
    DressSideButton(controller, std::move(icon), std::move(buttonName));
    return controller;
}

}  // namespace dizava
