#pragma once

#include "engine/tween.hpp"

/// What the flights of coins to the counter have in common. Positions are world positions.
namespace dizava {

Vec2 CoinCounterPosition();

/// Sets off to the right and comes up to its end from below.
Bezier CurveFromBelow(Vec2 start, Vec2 end);
Bezier CurveToCoinCounter(Vec2 start);

/// Somewhere in the middle half of the screen.
Vec2 RandomSpotInMiddle();

/// A copy of the coin, above everything else.
Node& SpawnCoin(Vec2 position);

void LogCoinGrant(double before, int coins, double coinsPerIcon, float secondsPerIcon, int icons);

}  // namespace dizava
