/*
 * Puts the coin counter into the top bar and hands its parts to ShopController. The whole capsule
 * is the button; the plus is just a picture on it.
 */
#include "meta/shop_controller.hpp"
#include "scenes/play_widgets.hpp"

namespace dizava {

void BuildTopBar(const MainScene& scene) {
    ShopController& shop = scene.AddController<ShopController>("ShopController");
    Node& counter =
        Glass(scene.topBar, "ShopButton", At(anchor::topRight, {-184, -theme::barMiddle}, {304, 100})).node;
    shop.ShopButton = counter.Add<Button>();
    shop.ShopCreditText =
        AddText(counter, "ShopCreditText", Fill({18, 74, 0, 0}), "", LightText(46, anchor::left));
    Node& plus =
        AddBox(counter, "Plus", At(anchor::right, {-42, 0}, {52, 52}), theme::green, Box::round).node;
    AddImage(plus, "Icon", Centered({32, 32}), "Icons/plus");
    // A bare point without a size, 44 in from the counter's left edge, level with its middle.
    shop.coinposofshop = counter.AddChild("coinposofshop", At(anchor::left, {44, 0}, {}));
    shop.CoinImageWidth =
        AddImage(Templates(scene.topBar), "CoinImageWidth", Centered({84, 84}), "Sprites/coin").node;
}

}  // namespace dizava
