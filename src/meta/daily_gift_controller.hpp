#pragma once

#include <array>

#include "meta/gift_rules.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Button;
class Text;

/// One gift for each day of the network's calendar: three boxes to pick from.
class DailyGiftController final : public SingletonBehaviour<DailyGiftController> {
public:
    /// Today's gift, drawn when the box opens.
    int credittoadd = 0;

    Wired<Ref<Node>> DailyGiftPanel{"DailyGiftPanel"};
    Wired<Ref<Node>> CoinImagBig{"CoinImagBig"};
    std::array<Ref<Button>, 3> Buttons;
    Wired<Ref<Button>> CollectButton{"CollectButton"};
    Wired<Ref<Button>> DoubleCollectButton{"DoubleCollectButton"};
    Wired<Ref<Text>> picktext{"picktext"};
    Wired<Ref<Text>> CongText{"CongText"};
    Wired<Ref<Text>> coincountText{"coincountText"};
    Wired<Ref<Text>> DoublecoincountText{"DoublecoincountText"};

    void SelectDailyGift(int index);
    void Collect();
    void OnDailyGiftWatch2XButtonClicked();

    void Start() override { Run(CheckDailyGift()); }

private:
    Sequence CheckDailyGift();
    void animateButtons();
    void OpenDailyGiftPanel();
    void CloseDailyGiftPanel();
    Sequence BringBoxForward(int index);
    Sequence OpenBox(int index);
    void OfferCollecting();

    Ref<Node> selectedButton;
};

}  // namespace dizava
