#pragma once

#include "engine/tween.hpp"

/// What the section gift and the daily gift have in common.
namespace dizava {

inline Tween SwingLidOpen(Node& lid, float seconds) {
    return RotateBy(lid, {.z = 100}, seconds).With(Ease::InCubic);
}

inline void TurnRays(Node& rays) {
    RotateBy(rays, {.z = 500}, 20).Loop();
}

/// The coin that has risen from the box sinks to `y` and grows.
inline Tween SettleBigCoin(Node& coin, float y, float scale) {
    MoveYTo(coin, y, 0.4f).Delay(0.3f).With(Ease::OutQuart);
    return ScaleTo(coin, scale, 0.4f).Delay(0.3f).With(Ease::OutQuart);
}

inline std::string CollectLabel(int coins) {
    return "TOPLA " + std::to_string(coins);
}

}  // namespace dizava
