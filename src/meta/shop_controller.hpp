#pragma once

#include "progress/singletons.hpp"

namespace dizava {

class Button;
class Text;

/// The coin counter and the shop behind it.
class ShopController final : public SingletonBehaviour<ShopController> {
public:
    Ref<Button> ShopButton;
    Ref<Text> ShopCreditText;
    /// The template of a flying coin, and where flights end.
    Ref<Node> CoinImageWidth, coinposofshop;

    void UpdateShopWithCurrentCredit();
    /// Shows a running value while a grant counts up.
    void UpdateShopWithGivenCredit(int credit);
    /// Adds to the stored balance without redrawing the counter.
    void SaveCredit(int coinCount);
};

}  // namespace dizava
