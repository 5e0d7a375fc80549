/*
 * Pays out coins and purchases while icons fly to the counter. AnimateCoin records its coins as
 * owed and pays them after the flight, whereas a purchase is added to the balance before its first
 * icon starts. In both cases the counter climbs through running totals worked out from the balance
 * at the beginning, so an arriving icon changes the display and not the balance. Purchases go
 * through one coroutine, and purchase_ keeps a second from starting beside it.
 */
#include <cmath>

#include "engine/button.hpp"
#include "gameplay/hint_controllers.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/coin_flight.hpp"
#include "meta/owed_coins.hpp"
#include "meta/shop_controller.hpp"
#include "meta/shop_goods.hpp"
#include "online/timer_controller.hpp"
#include "platform/preferences.hpp"
#include "platform/store.hpp"

namespace dizava {
namespace {

constexpr float flightSeconds = 0.75f;

Node& SpawnCoinNearMiddle() {
    // A third of the width serves both axes: on a screen 900 wide, coins start up to 300 from the
    // middle in either direction.
    const float reach = ScreenSize().x / 3;
    return SpawnCoin(ScreenSize() / 2 + Vec2{Rng().Range(-reach, reach), Rng().Range(-reach, reach)});
}

/// Like the usual curve, but it dips first.
Bezier SwoopToCoinCounter(Vec2 start) {
    Bezier path = CurveToCoinCounter(start);
    // Pulls the first control point down by half the vertical distance. From a start at 400 to a
    // counter at 1600, that is 600.
    path.nearStart.y -= std::abs(path.end.y - start.y) / 2;
    return path;
}

}  // namespace

void ShopController::CountArrival(Node& icon, double total) {
    Sounds().PlayIncreaseCoin(0.75f);
    DestroyAfter(icon, 0.1f);
    // Shares are fractions, so the total is rounded: 100 coins in 9 flights count up by 11, 22, 33
    // and end on the full 100.
    UpdateShopWithGivenCredit(static_cast<int>(std::nearbyint(total)));
}

void ShopController::AnimateCoin(int coincount) {
    // Recorded before the animation starts. FlyEarnedCoins pays the same amount at its end, so the
    // two calls must agree on coincount.
    owedCoins_->Owe(coincount);
    Run(FlyEarnedCoins(coincount));
}

Sequence ShopController::FlyEarnedCoins(int coincount) {
    constexpr int coins = 9;
    // Taken before the first wait, as the base of the running totals. With 90 coins, the third
    // arrival shows this balance plus 30.
    const double before = Progress().credit();
    co_await Seconds(0.5f);
    Sounds().PlaySoundFx("coinfirst");
    for (int launched = 1; launched <= coins; ++launched) {
        if (launched > 1) co_await NextFrame();
        Node& coin = SpawnCoinNearMiddle();
        ResizeTo(coin, {90, 90}, flightSeconds);
        MoveAlong(coin, SwoopToCoinCounter(coin.WorldPosition()), flightSeconds)
            .With(Ease::InQuad)
            .OnComplete(
                [=, this, &coin] { CountArrival(coin, before + 1.0 * coincount * launched / coins); });
    }
    // Counted from the last launch and longer than the 0.75 seconds of a flight, so the counter
    // has reached the sum before the balance does.
    co_await Seconds(1);
    owedCoins_->Pay(coincount);
    Progress().SaveCredit();
}

void ShopController::PurchasePack(int coinGroup) {
    if (!purchase_.IsRunning())
        purchase_ = Run(Purchase(PackProductId(coinGroup), [=, this] { BuyCoinSucces(coinGroup); }));
}

void ShopController::PurchaseBundle(int bundleGroup) {
    // Asked again at the click, whatever the shop shows at that moment.
    if (bundleGroup == starterBundle && IsStarterBundleSold()) return;
    if (!purchase_.IsRunning())
        purchase_ = Run(Purchase(BundleProductId(bundleGroup), [=, this] { BuyBundleSucces(bundleGroup); }));
}

// Both parameters are taken by value because the coroutine outlives the caller's temporaries;
// references would dangle once the store is awaited.
Sequence ShopController::Purchase(std::string productId, std::function<void()> credit) {
    Sounds().PlayButtonClick();
    const PurchaseResult result = co_await Service<Store>().Purchase(productId);
    if (result == PurchaseResult::Bought) credit();
    // A result that is neither Bought nor Failed ends without a message.
    if (result == PurchaseResult::Failed)
        ScreenManager().ShowWarningPanel("Satın alma tamamlanamadı.", false);
}

void ShopController::BuyCoinSucces(int coinGroup) {
    const std::optional<int> coins = PackCoins(coinGroup);
    if (!coins) LogError("Invalid group number");
    // An unknown number is logged and adds 0 coins. The ten empty sprites make ten plain coin
    // icons.
    Run(NewAnimationForShop(coins.value_or(0), std::vector<Sprite>(10)));
}

void ShopController::BuyBundleSucces(int bundleGroup) {
    const Bundle bundle = BundleContents(bundleGroup);
    if (bundle.dateKey) Run(SetPurchasedTime(bundleGroup));
    // The mark, the hints and the coins reach storage together.
    const PreferenceBatch together;
    // It is sold once, so it leaves the open shop too.
    if (bundleGroup == starterBundle) {
        MarkStarterBundleSold();
        bundles[starterBundle - 1]->SetActive(false);
    }
    BuyBundle(bundle.hints, bundle.coins);
}

void ShopController::BuyBundle(int hintcount, int coincount) {
    SetAndSaveHintCosts(hintcount);
    std::vector<Sprite> icons;
    for (int j = 0; j < 20; ++j) {
        // The tests run in this order, so 0, 4, 8, 12 and 16 are random hints, 5, 10 and 15 multi
        // hints, 6 and 18 pick-up hints, and the other ten are coins. The mix is for show; the
        // hints granted come from hintcount.
        icons.push_back(j % 4 == 0   ? RandomHint
                        : j % 5 == 0 ? MultiHint
                        : j % 6 == 0 ? PickUpHint
                                     : Sprite());
    }
    Run(NewAnimationForShop(coincount, std::move(icons)));
}

void ShopController::SetAndSaveHintCosts(int hintcount) {
    for (HintController* hint : AllHints()) hint->AddFreeUses(hintcount);
}

Sequence ShopController::NewAnimationForShop(int coincount, std::vector<Sprite> icons) {
    const float side = ShopButton->node.Size().y;
    // Read before SaveCredit, so that the counter climbs from the old balance.
    const double before = Progress().credit();
    // Hint icons carry a share of the coins too: 1000 coins over 20 icons make 50 each. The list
    // must not be empty.
    const double worth = 1.0 * coincount / static_cast<double>(icons.size());
    // Has to stay ahead of the first co_await. BuyBundleSucces relies on it to get the coins into
    // its batch, which closes when that method returns.
    SaveCredit(coincount);
    Sounds().PlaySoundFx("coinfirst");
    for (int j = 0; j < std::ssize(icons); ++j) {
        if (j > 0) co_await NextFrame();
        Node& icon = SpawnCoinNearMiddle();
        icon.SetSize({side, side});
        if (icons[j]) icon.Get<Image>()->sprite = icons[j];
        MoveToWorld(icon, CoinCounterPosition(), flightSeconds)
            .With(Ease::InQuad)
            .OnComplete([=, this, &icon] { CountArrival(icon, before + worth * (j + 1)); });
    }
    co_await Seconds(1);
    // Replaces the running total with the stored balance, which may have changed during the
    // flight.
    UpdateShopWithCurrentCredit();
}

Sequence ShopController::SetPurchasedTime(int BundleNo) {
    // The wait has no limit. BundleNo must belong to a bundle with a dateKey, which
    // BuyBundleSucces checks before it starts this.
    co_await Until([] { return Clocks().NTPDate.IsKnown(); });
    Prefs().SetInt(BundleContents(BundleNo).dateKey, Clocks().NTPDate.DayOfYear());
}

}  // namespace dizava
