/*
 * Builds the shop page and the dialog that offers coins for a video, and binds both to an existing
 * ShopController. Goods are numbered from 1, and this group number picks the look or picture, the
 * slot in the controller's arrays and the argument of the purchase call. Prices, counts and titles
 * start empty. Node names matter here, as the shop looks up the price by its path.
 */
#include "meta/shop_controller.hpp"
#include "meta/ui_effects.hpp"
#include "scenes/frames.hpp"
#include "scenes/main_scene.hpp"

namespace dizava {
namespace {

struct BundleLook {
    const char *name, *picture;
    Color color;
};
// Group n uses entry n - 1, so group 4 gets SuperBundle. A further bundle in the controller needs
// an entry here as well, or BuildBundle would read past the end.
constexpr BundleLook bundleLooks[] = {{"StarterBundle", "Sprites/bundle_starter", theme::red},
                                      {"DailyBundle", "Sprites/bundle_daily", Color::Hex(0xE8832A)},
                                      {"WeeklyBundle", "Sprites/bundle_weekly", theme::blue},
                                      {"SuperBundle", "Sprites/bundle_super", theme::purple}};

Button& PriceButton(Node& entry, const Placement& place) {
    Button& button = TextButton(entry, "PriceBg", place, "", {.textSize = 44});
    // The shop finds the price at "PriceBg/PriceText".
    button.face->name = "PriceText";
    return button;
}

void AddItem(Node& entry, int column, std::string countName, Sprite icon) {
    // Columns 0 to 3 stand at 0.38, 0.55, 0.72 and 0.89 of the card's width, which keeps the left
    // end free for the picture.
    const Vec2 top{0.38f + 0.17f * column, 1};
    AddImage(entry, "Item", At(top, {0, -84}, {96, 96}), std::move(icon));
    AddText(entry, std::move(countName), At(top, {0, -164}, {176, 56}), "");
}

// The group must lie between 1 and the number of looks.
Node& BuildBundle(Node& list, ShopController& shop, int group) {
    const BundleLook& look = bundleLooks[group - 1];
    Node& entry = Card(list, look.name, Centered({0, 356}), look.color).node;
    // Covers 12 to 212 of the card's 356 units. The icons, centred at 84, and the counts, centred
    // at 164, lie on it; the title and the price stand below.
    AddBox(entry, "Tray", FromTop(12, 200, 12), colors::white, 24);
    AddImage(entry, "Glow", At(anchor::topLeft, {140, -112}, {230, 200}), "Sprites/glow", theme::paleGold);
    AddImage(entry, "Picture", At(anchor::topLeft, {140, -112}, {190, 190}), look.picture);
    AddItem(entry, 0, "CoinCount", "Sprites/coin");
    AddItem(entry, 1, "RandomHintCount", shop.RandomHint);
    AddItem(entry, 2, "PickUpHintCount", shop.PickUpHint);
    AddItem(entry, 3, "MultiHintCount", shop.MultiHint);
    AddText(entry, "Title", At(anchor::bottomLeft, {36, 74}, {540, 80}, anchor::left), "",
            LightText(theme::headingSize, anchor::left));
    // The group is captured by value, since the click comes long after this call has returned.
    PriceButton(entry, At(anchor::bottomRight, {-24, 72}, {310, 108}, anchor::right))
        .onClick.Add(shop, [&shop, group] { shop.PurchaseBundle(group); });
    return entry;
}

Node& BuildPack(Node& list, ShopController& shop, int group) {
    Node& entry = Card(list, fmt::format("Pack{}", group), Centered({0, 176})).node;
    AddImage(entry, "Picture", At(anchor::left, {104, 0}, {152, 152}),
             fmt::format("Sprites/coin_pack_{}", group));
    AddText(entry, "CoinCount", At(anchor::left, {204, 26}, {190, 70}, anchor::left), "",
            {.size = 56, .align = anchor::left});
    AddText(entry, "Title", At(anchor::left, {204, -36}, {380, 48}, anchor::left), "",
            {.size = theme::smallSize, .color = theme::muted, .align = anchor::left});
    // From the second pack on the price sits 16 lower, to make room for the pill above it.
    PriceButton(entry, At(anchor::right, {-24, group > 1 ? -16.f : 0}, {310, 108}, anchor::right))
        .onClick.Add(shop, [&shop, group] { shop.PurchasePack(group); });
    // The first pack has no such pill. Its centre of -179 is that of the price button: 24 from the
    // edge plus half of 310. Pill gives back the text, so the box around it is reached through the
    // parent, and the text ends up at "InfoText/Text".
    if (group > 1)
        Pill(entry, "Text", At(anchor::topRight, {-179, -30}, {230, 46}), "", theme::gold, theme::ink)
            .node.Parent()
            ->name = "InfoText";
    return entry;
}

void BuildShopPanel(const MainScene& scene, ShopController& shop) {
    const PageParts page = Page(scene.panels, "ShopPanel", "MAĞAZA", "CloseButton");
    shop.ShopPanel = page.panel;
    page.back.onClick.Add(shop, &ShopController::CloseShopPanel);
    // In the place of the coin counter, which the page covers, so that bought coins fly to it.
    Node& balance = Glass(page.panel, "Balance", shop.ShopButton->node).node;
    AddImage(balance, "Coin", At(anchor::left, {50, 0}, {60, 60}), "Sprites/coin");
    shop.CoinCountText = AddText(balance, "CoinCountText", Fill({88, 24, 0, 0}), "", LightText(46));

    shop.list = ScrollList(page.body, "Goods", Fill(), 26);
    Node& list = *shop.list->content;
    // The order of these calls is the order in the list: the first bundle, then the packs, then
    // the remaining bundles. That is why the last loop starts at 2.
    shop.bundles[0] = BuildBundle(list, shop, 1);
    for (int group = 1; group <= std::ssize(shop.packs); ++group)
        shop.packs[group - 1] = BuildPack(list, shop, group);
    for (int group = 2; group <= std::ssize(shop.bundles); ++group)
        shop.bundles[group - 1] = BuildBundle(list, shop, group);
}

void BuildVideoOffer(const MainScene& scene, ShopController& shop) {
    const DialogParts dialog =
        Dialog(scene.panels, "VideoPanel", {.title = "BEDAVA ALTIN", .height = 920, .color = theme::purple});
    shop.VideoPanel = dialog.panel;
    dialog.close->onClick.Add(shop, &ShopController::CloseVideoPanel);
    AddImage(dialog.body, "Rays", At(anchor::top, {0, -170}, {420, 420}), "Sprites/rays", theme::gold)
        .node.Add<RotateScript>()
        .Duration = 20;
    AddImage(dialog.body, "Coins", At(anchor::top, {0, -160}, {270, 270}), "Sprites/coin_pack_3");
    // Left empty for the controller to fill, which is why the text is kept there.
    shop.videoInfoText = AddText(dialog.body, "videoInfoText", FromBottom(176, 150, 60), "",
                                 {.size = theme::headingSize, .wrap = true});
    shop.watchButton = TextButton(dialog.body, "watchButton", At(anchor::bottom, {0, 76}, {600, 140}), "İZLE",
                                  {.icon = "Icons/video-camera"});
    shop.watchButton->onClick.Add(shop, &ShopController::OnWatchButtonOnWatchClicked);
}

}  // namespace

void BuildShop(const MainScene& scene) {
    // The controller is not added here, so it must already exist with its ShopButton set: the
    // click handler goes on that button, and the balance takes its place from it.
    ShopController& shop = *ShopController::instance;
    // These sprites must be set before BuildShopPanel, because BuildBundle puts them into the
    // entries.
    shop.RandomHint = "Sprites/hint_random";
    shop.MultiHint = "Sprites/hint_multi";
    shop.PickUpHint = "Sprites/hint_pickup";
    shop.ShopButton->onClick.Add(shop, &ShopController::OpenShopPanel);
    BuildShopPanel(scene, shop);
    BuildVideoOffer(scene, shop);
}

}  // namespace dizava
