#pragma once

#include "scenes/main_scene.hpp"
#include "scenes/widgets.hpp"

/// Where things stand on the gameplay screen. Heights are from the bottom.
namespace dizava::gameplay_layout {

inline constexpr float wheelSize = 600;
inline constexpr float wheelY = 350;
inline constexpr float collectedY = 724;
inline constexpr float gridBottom = 790;
inline constexpr float sideX = 432;
/// Between the bar's buttons and the coin counter: the level's name, and what takes its place for a while.
inline constexpr Placement headerMiddle = At(anchor::top, {-22, -theme::barMiddle}, {420, 104});

/// Four rows of buttons stand on each side of the wheel; row 0 is the lowest.
constexpr float RowY(int row) {
    return 150 + 184.f * row;
}

enum class Side { Left, Right };
Button& SideButton(Node& screen, std::string name, Side side, int row, Sprite icon);

void BuildHints(const MainScene& scene, Node& screen);
void BuildSwipeTutorial(const MainScene& scene, Node& screen);

}  // namespace dizava::gameplay_layout
