#include "scenes/online_widgets.hpp"

#include "online/avatars.hpp"

namespace dizava {

Image& AvatarImage(Node& parent, std::string name, const Placement& place) {
    Image& image = AddImage(parent, std::move(name), place, LoadingAvatar());
    image.mask = LoadingAvatar();  // pictures from the social network are square
    return image;
}

void DressSideButton(SideButton& controller, Sprite icon, std::string buttonName) {
    Node& node = controller.node;
    const float inwards = node.anchorMin.x == 0 ? 1 : -1;
    controller.ShowPosition = node.anchoredPosition;
    controller.HidePosition = node.anchoredPosition - Vec2{inwards * 300, 0};
    controller.Button =
        IconButton(node, std::move(buttonName), anchor::center, {}, std::move(icon), slots::sideButtonSize)
            .node;

    Node& warning = node.AddChild("Warning", At(anchor::center, {inwards * 340, 20}, {500, 140}));
    controller.WarningText = Bubble(warning, "WarningText", Fill(), "");
    controller.WarningText->format.size = 38;
    controller.WarningText->color = colors::white;
    warning.Child(0).Get<Box>()->color = theme::red;
    controller.InitWarningText();
    controller.InitButton();
}

}  // namespace dizava
