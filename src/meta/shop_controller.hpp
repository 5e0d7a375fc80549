#pragma once

#include <array>

#include "engine/image.hpp"
#include "gameplay/screens.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Button;
class OwedCoins;
class ScrollView;
class Text;

/// What a granted rewarded video pays for.
enum class RewardedVideoSource { DailyGift2X, FinishPuzzle2X, AfterShopPanelClosed, InGame, Wheel, None };

/// The coin counter, the shop behind it, and the video offer that follows the shop.
class ShopController final : public SingletonBehaviour<ShopController> {
public:
    RewardedVideoSource rewardedVideoSource = RewardedVideoSource::AfterShopPanelClosed;

    Wired<Ref<Button>> ShopButton{"ShopButton"};
    Wired<Ref<Text>> ShopCreditText{"ShopCreditText"};
    /// The template of a flying coin, and where flights end.
    Wired<Ref<Node>> CoinImageWidth{"CoinImageWidth"};
    Wired<Ref<Node>> coinposofshop{"coinposofshop"};

    Wired<Ref<Node>> ShopPanel{"ShopPanel"};
    Wired<Ref<Node>> VideoPanel{"VideoPanel"};
    Wired<Ref<ScrollView>> list{"list"};
    Wired<Ref<Text>> CoinCountText{"CoinCountText"};
    Wired<Ref<Text>> videoInfoText{"videoInfoText"};
    Wired<Ref<Button>> watchButton{"watchButton"};
    Sprite RandomHint, MultiHint, PickUpHint;
    /// The shop's entries, in the order of their purchase numbers; the bundles are the starter, daily, weekly
    /// and super bundle.
    std::array<Ref<Node>, 6> packs;
    std::array<Ref<Node>, 4> bundles;

    void Awake() override;

    void UpdateShopWithCurrentCredit();
    /// Shows a running value while a grant counts up.
    void UpdateShopWithGivenCredit(int credit);
    void UpdateShopWithCurrentCredit(int pcredit) { UpdateShopWithGivenCredit(pcredit); }
    /// Adds to the stored balance without redrawing the counter.
    void SaveCredit(int coinCount);

    void OpenShopPanel();
    void CloseShopPanel();
    void SetPrices();

    /// Does nothing unless a video is ready.
    void OpenVideoPanel();
    /// Does nothing unless the offer is open.
    void CloseVideoPanel();
    /// Arms the watch button as soon as a video is ready.
    void EnableWatchButton(bool isfirst);
    void DisableWatchButton();
    void OnWatchButtonOnWatchClicked();
    void WatchRevardedVideo();

    // shop_grants.cpp
    /// Coins fly to the counter, and then the balance grows.
    void AnimateCoin(int coincount);
    /// These two ask the store, and credit what was bought. Purchase numbers count from 1.
    void PurchasePack(int coinGroup);
    void PurchaseBundle(int bundleGroup);
    void BuyCoinSucces(int coinGroup);
    void BuyBundleSucces(int bundleGroup);
    void BuyBundle(int hintcount, int coincount);
    static void SetAndSaveHintCosts(int hintcount);

private:
    Sequence ArmWatchButton(bool isfirst);
    Sequence Purchase(std::string productId, std::function<void()> credit);
    Sequence SetPurchasedTime(int BundleNo);
    Sequence FlyEarnedCoins(int coincount);
    /// Without a sprite an icon is a coin.
    Sequence NewAnimationForShop(int coincount, std::vector<Sprite> icons);
    void CountArrival(Node& icon, double total);

    SavedScreen currentScreen;
    SequenceHandle comingOffer_, arming_, purchase_;
    Ref<OwedCoins> owedCoins_;
};

}  // namespace dizava
