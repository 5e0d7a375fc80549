#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input.hpp"

/// What a player could see and touch in the running game.
namespace dizava {

struct Target {
    /// Where to tap, or else why that is impossible.
    std::optional<Vec2> point;
    std::string obstacle;
};
Target FindTarget(const std::string& target);

struct Control {
    const Node* node;
    Vec2 point;
};
/// Back to front.
std::vector<Control> ReachableControls();

std::vector<std::string> VisibleTexts();

}  // namespace dizava
