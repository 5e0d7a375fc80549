/*
 * Fills the shop, opens and closes it, and follows it with the offer of a rewarded video. Opening
 * asks the tunables and the store for amounts and prices again, so the panel shows what holds at
 * that moment. Closing schedules the offer through comingOffer_, which a new opening stops. The
 * watch button goes through a cycle of its own: a click disables it, and EnableWatchButton waits
 * for the next video before arming it again.
 */
#include "meta/shop_controller.hpp"

#include "base/text.hpp"
#include "engine/button.hpp"
#include "engine/scroll_view.hpp"
#include "engine/text.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/dialog_motion.hpp"
#include "meta/owed_coins.hpp"
#include "meta/shop_goods.hpp"
#include "platform/preferences.hpp"
#include "platform/store.hpp"
#include "services/ads_controller.hpp"
#include "services/remote_config_controller.hpp"

namespace dizava {
namespace {

// A missing child is logged and skipped, so the remaining labels of the entry are still filled.
void SetChildText(const Node& entry, std::string_view path, std::string_view text) {
    const Node* child = entry.Find(path);
    if (!child) return LogError("{} not found!", path);
    child->GetInChildren<Text>()->SetPlain(text);
}

/// Shows the store's name and price for an entry, and gives the price.
double ShowProduct(const Node& entry, const std::string& id) {
    // A product that the store cannot find becomes a default one, and the labels show its fields.
    const Product product = Service<Store>().Find(id).value_or(Product{});
    SetChildText(entry, "Title", product.title);
    SetChildText(entry, "PriceBg/PriceText", product.priceText);
    return product.price;
}

/// Gives the coins that one unit of money buys.
double ShowPack(const Node& entry, int coinGroup) {
    // Dereferenced without a check, so coinGroup must be 1 to 6. SetPrices keeps to that by
    // counting up to the size of packs.
    const int coins = *PackCoins(coinGroup);
    SetChildText(entry, "CoinCount", FormatN0(coins));
    const double price = ShowProduct(entry, PackProductId(coinGroup));
    // A price of 0 gives a rate of 0 instead of a division by zero. 500 coins at a price of 4 give
    // 125.
    return price > 0 ? coins / price : 0;
}

void ShowBundle(const Node& entry, int bundleGroup) {
    const Bundle bundle = BundleContents(bundleGroup);
    ShowProduct(entry, BundleProductId(bundleGroup));
    SetChildText(entry, "CoinCount", fmt::format("x{}", bundle.coins));
    // The bundle holds the same number of each kind, so one value fills the three labels.
    for (const char* hint : {"MultiHintCount", "PickUpHintCount", "RandomHintCount"}) {
        SetChildText(entry, hint, fmt::format("x{}", bundle.hints));
    }
}

}  // namespace

void ShopController::Awake() {
    SingletonBehaviour::Awake();
    // Holds the coins of AnimateCoin from the moment they are earned until their flight is over.
    owedCoins_ = node.Add<OwedCoins>();
}

void ShopController::UpdateShopWithCurrentCredit() {
    UpdateShopWithGivenCredit(Progress().credit());
}

void ShopController::UpdateShopWithGivenCredit(int credit) {
    ShopCreditText->text = Markup("<sprite index=5> " + FormatN0(credit));
    // The shop covers the counter, so its own copy counts along.
    if (CoinCountText) CoinCountText->text = Markup(FormatN0(credit));
}

void ShopController::SaveCredit(int coinCount) {
    Progress().AddCredit(coinCount);
}

void ShopController::OpenShopPanel() {
    // An offer still waiting from the last closing would otherwise open over the shop.
    comingOffer_.Stop();
    AdsController::HideBanner();
    Sounds().PlayButtonClick();
    currentScreen.Enter(Screens::ShopPanel);
    SetPrices();
    // Purchase numbers count from 1 and the array from 0, hence the subtraction. The check runs at
    // each opening, since the bundle may have been sold in the meantime.
    bundles[starterBundle - 1]->SetActive(!IsStarterBundleSold());
    ShopPanel->BringToFront();
    ShopPanel->SetActive(true);
    list->SetVerticalPosition(1);
}

void ShopController::CloseShopPanel() {
    AdsController::ShowBanner();
    currentScreen.Restore();
    Sounds().PlayButtonClick();
    ShopPanel->SetActive(false);
    // The handle is kept so that reopening the shop within the 0.2 seconds can stop the offer.
    // OpenVideoPanel gives up by itself if no video is ready by then.
    comingOffer_ = After(0.2, [this] { OpenVideoPanel(); });
}

void ShopController::SetPrices() {
    CoinCountText->text = Markup(FormatN0(Progress().credit()));
    const double firstRate = ShowPack(*packs[0], 1);
    for (int group = 2; group <= std::ssize(packs); ++group) {
        const Node& entry = *packs[group - 1];
        const double rate = ShowPack(entry, group);
        // The gain over the first pack. With 100 coins per unit of money there and 150 here, it is
        // 150 / 100 - 1 = 0.5. A pack with a worse rate shows 0, and so do the later packs when
        // the first has no price.
        const double more = firstRate > 0 ? std::max(rate / firstRate - 1, 0.0) : 0;
        SetChildText(entry, "InfoText", FormatP0(more) + (group == 2 ? " Fazla" : " Fazla +"));
    }
    for (int group = 1; group <= std::ssize(bundles); ++group) ShowBundle(*bundles[group - 1], group);
}

void ShopController::OpenVideoPanel() {
    if (!AdsController::AvailableRewardedAd()) return;
    EnableWatchButton(true);
    currentScreen.Enter(Screens::WatchPanel);
    Sounds().PlaySoundFx("pop");
    videoInfoText->text = Markup(fmt::format("{}<sprite=5> kazanmak için kısa bir video izle!",
                                             RemoteConfigController::rewarded_video_cost));
    OpenDialog(*VideoPanel, {.backdropSeconds = 0.3f});
}

void ShopController::CloseVideoPanel() {
    // Guards the Restore below, which belongs to the Enter in OpenVideoPanel; a second call finds
    // another screen and returns.
    if (currentScreen.Screen() != Screens::WatchPanel) return;
    currentScreen.Restore();
    Sounds().PlayButtonClick();
    CloseDialog(*VideoPanel);
}

void ShopController::EnableWatchButton(bool isfirst) {
    // Ends an earlier wait, so that one coroutine at most arms the button and the label comes from
    // the latest call.
    arming_.Stop();
    arming_ = Run(ArmWatchButton(isfirst));
}

Sequence ShopController::ArmWatchButton(bool isfirst) {
    // There is no time limit: the button keeps its present state until a video is ready.
    co_await Until(AdsController::AvailableRewardedAd);
    watchButton->SetInteractable(true);
    watchButton->node.GetInChildren<Text>()->text = Markup(isfirst ? "İZLE" : "TEKRAR İZLE");
}

void ShopController::DisableWatchButton() {
    watchButton->SetInteractable(false);
    watchButton->node.GetInChildren<Text>()->text = "Bekleyiniz...";
}

void ShopController::OnWatchButtonOnWatchClicked() {
    DisableWatchButton();
    // Set before the video starts, because the source decides what its reward pays for.
    rewardedVideoSource = RewardedVideoSource::AfterShopPanelClosed;
    WatchRevardedVideo();
}

void ShopController::WatchRevardedVideo() {
    if (AdsController::AvailableRewardedAd()) AdsController::ShowRewarded();
}

}  // namespace dizava
