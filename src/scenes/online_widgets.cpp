/*
 * Builds the picture and the side button that the online screens share, with the button's resting,
 * hidden and warning positions worked out from its node's anchor.
 */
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
    // The anchor becomes a direction: (0, 0.5) at the left edge gives (-1, 0), so the button hides
    // 300 further left.
    const Vec2 outwards = (node.anchorMin - anchor::center) * 2;
    controller.ShowPosition = node.anchoredPosition;
    controller.HidePosition = node.anchoredPosition + outwards * 300;
    controller.Button =
        IconButton(node, std::move(buttonName), anchor::center, {}, std::move(icon), slots::sideButtonSize)
            .node;

    // The opposite direction, so that the warning opens towards the middle: 360 to the right of a
    // button on the left edge.
    const Vec2 inside{-outwards.x * 360, -outwards.y * 190};
    Node& warning = node.AddChild("Warning", At(anchor::center, inside, {500, 140}));
    controller.WarningText = Bubble(warning, "WarningText", Fill(), "");
    controller.WarningText->format.size = 38;
    controller.WarningText->color = colors::white;
    warning.Child(0).Get<Box>()->color = theme::red;
    controller.InitWarningText();
    controller.InitButton();
}

}  // namespace dizava
