/*
 * Works out where coins start, where they land and how they curve, and copies coins onto the
 * level's canvas; it relies on the ShopController and LevelManager instances.
 */
#include "meta/coin_flight.hpp"

#include "gameplay/level_manager.hpp"
#include "meta/shop_controller.hpp"

namespace dizava {

Vec2 CoinCounterPosition() {
    return ShopController::instance->coinposofshop->WorldPosition();
}

Bezier CurveToCoinCounter(Vec2 start) {
    return CurveFromBelow(start, CoinCounterPosition());
}

Bezier CurveFromBelow(Vec2 start, Vec2 end) {
    // From (0, 0) to (200, 100) the control points are (100, 0) and (200, 50). The absolute values
    // keep the start heading right even when the end lies to the left.
    return {start, start + Vec2{std::abs(end.x - start.x) / 2, 0},
            end - Vec2{0, std::abs(end.y - start.y) / 2}, end};
}

Vec2 RandomSpotInMiddle() {
    const Vec2 screen = ScreenSize();
    return {screen.x * Rng().Range(0.25f, 0.75f), screen.y * Rng().Range(0.25f, 0.75f)};
}

Node& SpawnCoin(Vec2 position) {
    Node& coin = ShopController::instance->CoinImageWidth->Copy(*LevelManager::instance->canvas);
    coin.SetWorldPosition(position);
    return coin;
}

void LogCoinGrant(double before, int coins, double coinsPerIcon, float secondsPerIcon, int icons) {
    LogInfo("creditbefore:{} credittoadd:{} ", before, coins);
    LogInfo("creditpercoin:{} timepercoin:{} ", coinsPerIcon, secondsPerIcon);
    LogInfo("count:{} ", icons);
}

}  // namespace dizava
