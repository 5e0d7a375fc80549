#pragma once

#include "progress/singletons.hpp"

namespace dizava {

class Button;
class OwedCoins;

/// The gift box that ends a section, and the grants that other screens fly to the coin counter.
class SectionGiftAnimator final : public SingletonBehaviour<SectionGiftAnimator> {
public:
    /// Inactive templates.
    Wired<Ref<Node>> CoinImageWidthPS{"CoinImageWidthPS"};
    Wired<Ref<Node>> RandomHintTemplate{"RandomHintTemplate"};
    Wired<Ref<Node>> SectionGiftBox{"SectionGiftBox"};

    void Awake() override;

    /// Decides the gift that ends the section and keeps it as owed, in the write that completes the
    /// section, so that it is paid once however the run ends.
    void OweGift();
    /// Shows the owed gift in its box.
    void AnimateBox();
    void EnableButtons(bool enabled);
    void OnClickCollectButton();
    /// The double button: shows the video whose reward doubles the gift. Without a video nothing changes.
    void WatchForDouble();
    /// The end of that video. Its reward pays the double once, whenever it comes: in the box while that
    /// waits, and on top of the plain gift once the box, or the scene, has gone and paid that. A video that
    /// ends without a reward gives the box its buttons back.
    static void DoubleVideoEnded(bool rewarded);
    /// Pays the gift, twice over after a video, and leads on to the next level. Each gift pays once; later
    /// calls do nothing.
    void CollectGift(bool doubled);
    /// For when the finish panel goes: removes the box, paying the plain gift if it was not collected.
    void PutGiftAway();

    // coin_grants.cpp. Each stores what it grants in its first step. `button` is where the icon starts.
    void AnimateCoinsGeneral(int coinCount, bool CollectedCoinSavedFirst = true);
    Sequence AnimateCoinsGeneral_CR(int coinCount, bool CollectedCoinSavedFirst = true);
    /// Only shows coins that are stored already: they fly into the counter, which stood at `before`.
    void ShowCoinsArriving(int coinCount, int before);
    Sequence AnimateCoinsAfterHelp_CR(Ref<Node> button, bool hideShopbutton);
    Sequence AnimateGainedRandomBooster_CR(Ref<Node> button);
    /// The same two, only showing a coin or a hint that is stored already.
    Sequence ShowCoinAfterHelp_CR(Ref<Node> button, bool hideShopbutton);
    Sequence ShowGainedRandomBooster_CR(Ref<Node> button);
    /// Draws the coin button above every panel for `seconds`; lifts may overlap.
    void LiftCoinButton(float seconds, bool hideAfterwards);

private:
    Sequence PresentBox();
    void CopyBox();
    Sequence OpenBox();
    void ShowCollectButtons();
    Sequence FlyCollectedCoins(int coinCount, double before);
    Sequence CoinsArriving(int coinCount, double before);

    void LowerCoinButton();

    Ref<Node> box, CoinImagBig;
    Ref<Button> CollectButton, CollectDouble, CollectPlain;
    /// The gift, decided as it is owed; every label and payment of the box is made from it.
    int giftCoins_ = 0;
    bool giftPending_ = false;
    /// The video of this box is under way.
    bool watching_ = false;
    /// The plain gift until it is collected. A pause or the end of the scene pays it, and a kill leaves it to
    /// the next start.
    Ref<OwedCoins> owedGift_;
    SequenceHandle presenting_, collecting_;

    struct CoinButtonHome {
        Ref<Node> parent;
        Placement placement;
        int siblingIndex = 0;
        bool active = true;
    };
    CoinButtonHome home_;
    int lifts_ = 0;
};

}  // namespace dizava
