/*
 * Builds the section gift box on the finish panel and the daily gift dialog, and hands the parts
 * that change later to SectionGiftAnimator and DailyGiftController. Both screens draw on the same
 * helpers for the two-part gift, the big coin, the confetti and the collect buttons. Coins start
 * inactive and collect buttons at scale zero, so the prizes are in place but unseen when building
 * ends. The order in which children are added matters, since later ones lie in front.
 * BuildSectionGift reads LevelManager::instance and its FinishLevelPanel, so both must be set
 * before it runs.
 */
#include "gameplay/level_manager.hpp"
#include "meta/daily_gift_controller.hpp"
#include "meta/section_gift_animator.hpp"
#include "scenes/frames.hpp"
#include "scenes/play_widgets.hpp"

namespace dizava {
namespace {

struct GiftParts {
    const char *bodyName, *lidName;
    /// The ending of the pictures' names.
    std::string wrapping;
    float zoom = 1;
};

/// The lid is hinged at its left end.
void AddGift(Node& parent, const GiftParts& parts) {
    // Offsets and sizes take the same factor, so lid and body keep fitting together: at 1.35 the
    // body is 432 by 345.6 and sits 81 below the centre.
    const float zoom = parts.zoom;
    AddImage(parent, parts.bodyName, At(anchor::center, Vec2{0, -60} * zoom, Vec2{320, 256} * zoom),
             "Sprites/gift_body" + parts.wrapping);
    // Placed by its bottom left corner, so a turn swings it about the hinge. Before zoom it spans
    // -180 to 180, 20 more than the body on either side, and its foot at 38 laps over the body's
    // top at -60 + 128 = 68.
    AddImage(parent, parts.lidName,
             At(anchor::center, Vec2{-180, 38} * zoom, Vec2{360, 200} * zoom, anchor::bottomLeft),
             "Sprites/gift_lid" + parts.wrapping);
}

// The rays go in before the face and so lie behind it. Their size follows the coin's own: a coin
// of 240 gets rays of 552. The coin comes back inactive, rays, face and later children with it,
// until something activates it.
Node& BigCoin(Node& parent, std::string name, const Placement& place, std::string raysName) {
    Node& coin = parent.AddChild(std::move(name), place);
    AddImage(coin, std::move(raysName), Centered(coin.Size() * 2.3f), "Sprites/rays",
             theme::gold.WithAlpha(0.75f));
    AddImage(coin, "Face", Fill(), "Sprites/coin");
    coin.SetActive(false);
    return coin;
}

// Returns the component rather than the node, so a caller can still change how the burst starts:
// the section gift deactivates the node, the daily gift clears playOnEnable.
Particles& Confetti(Node& parent, std::string name) {
    Particles& confetti = parent.AddChild(std::move(name), Centered({160, 40})).Add<Particles>();
    confetti.style = {.sprite = "Sprites/sparkle",
                      .colors = {theme::gold, theme::paleGold, theme::red, theme::blue, theme::green},
                      .burst = 50,
                      .lifetime = {1.1f, 1.9f},
                      .size = {30, 70},
                      .speed = {500, 1200},
                      .direction = {35, 145},
                      .spin = {-200, 200},
                      .gravity = {0, -700},
                      .glide = 0.2f};
    return confetti;
}

// Hidden by scale and not by SetActive, so showing it means scaling it up; activating the node has
// no effect on it.
Button& CollectButton(Node& parent, std::string name, const Placement& place, const ButtonStyle& style = {}) {
    Button& button = TextButton(parent, std::move(name), place, "", style);
    button.node.SetScale(0);
    return button;
}

ButtonStyle VideoStyle() {
    return {.color = theme::purple, .icon = "Icons/video-camera"};
}

// The coin is added before the gift and so waits behind it. Its three buttons are its children and
// stay hidden as long as it is inactive. They form two layouts: Collect alone, or DoubleCollect
// with CollectPlain below it. Collect (-320 to -180) and DoubleCollect (-304 to -168) overlap, so
// they must not be shown together.
Node& BuildSectionGiftBox(Node& finishPanel) {
    Node& box = finishPanel.AddChild("SectionGiftBox", At(anchor::center, {260, -320}, {}));
    box.SetScale(0.3f);
    box.SetActive(false);
    Node& coin = BigCoin(box, "Coin", At(anchor::center, {0, 30}, {240, 240}), "Isik");
    Pill(coin, "Count", At(anchor::bottom, {0, 6}, {170, 76}), "");
    CollectButton(coin, "Collect", At(anchor::center, {0, -250}, {440, 140}));
    CollectButton(coin, "DoubleCollect", At(anchor::center, {0, -236}, {440, 136}), VideoStyle());
    CollectButton(coin, "CollectPlain", At(anchor::center, {0, -376}, {360, 108}));
    AddGift(box, {"Image", "GiftBoxCover", "", 0.9f});
    Confetti(box, "PS").node.SetActive(false);
    return box;
}

// The trail is added before the face, so the sparkles stay behind the coin.
Node& BuildTrailingCoin(Node& templates) {
    Node& coin = templates.AddChild("CoinImageWidthPS", Centered({85, 85}));
    Sparkles(coin, "Trail", Fill(), 40).style.trail = true;
    AddImage(coin, "Face", Fill(), "Sprites/coin");
    return coin;
}

void BuildDailyBoxes(Node& stage, DailyGiftController& daily) {
    // One ending for each box, so daily.Buttons must not hold more than these three entries.
    const char* wrappings[] = {"_blue", "", "_green"};
    for (int index = 0; index < std::ssize(daily.Buttons); ++index) {
        // Indexes 0, 1 and 2 land at x = -290, 0 and 290. A box is 520 wide but shown at half
        // scale, 260, which leaves gaps of 30; at full scale neighbours would overlap.
        Node& box = stage.AddChild(fmt::format("Gift{}", index + 1),
                                   At(anchor::center, {290.f * (index - 1), 0}, {520, 600}));
        box.SetScale(0.5f);
        AddGift(box, {"Body", "kapak", wrappings[index], 1.35f});
        daily.Buttons[index] = box.Add<Button>();
        // The index is captured by value, so each box keeps its own number after the loop has
        // ended.
        daily.Buttons[index]->onClick.Add(daily, [&daily, index] { daily.SelectDailyGift(index); });
    }
}

}  // namespace

void BuildSectionGift(const MainScene& scene) {
    auto& gifts = scene.AddController<SectionGiftAnimator>("SectionGiftAnimator");
    gifts.SectionGiftBox = BuildSectionGiftBox(*LevelManager::instance->FinishLevelPanel);
    Node& templates = Templates(gifts.node);
    gifts.CoinImageWidthPS = BuildTrailingCoin(templates);
    gifts.RandomHintTemplate =
        AddImage(templates, "RandomHintTemplate", Centered({150, 150}), "Sprites/hint_random").node;
    Pill(*gifts.RandomHintTemplate, "Count", At(anchor::bottomRight, {-10, 20}, {84, 56}), "+1");
}

void BuildDailyGift(const MainScene& scene) {
    auto& daily = scene.AddController<DailyGiftController>("DailyGiftController");
    const DialogParts dialog =
        Dialog(scene.panels, "DailyGiftPanel",
               {.title = "GÜNLÜK HEDİYE", .height = 1080, .width = 960, .closeButton = ""});
    daily.DailyGiftPanel = dialog.panel;
    daily.CongText =
        AddText(dialog.body, "CongText", FromTop(0, 100), "TEBRİKLER!", {.size = 76, .color = theme::red});

    Node& stage = dialog.body.AddChild("Stage", At(anchor::center, {0, 70}, {860, 520}));
    AddImage(stage, "Glow", Centered({820, 820}), "Sprites/glow", theme::paleGold);
    Sparkles(stage, "Sparkles", Fill(), 6);
    // Added before the boxes, so the coin lies behind them.
    daily.CoinImagBig = BigCoin(stage, "CoinImagBig", At(anchor::center, {0, 50}, {96, 96}), "isik");
    BuildDailyBoxes(stage, daily);
    // With playOnEnable off, opening the panel fires no burst; it has to be started from code.
    Confetti(stage, "UIParticle").style.playOnEnable = false;
    // Shares the foot of the dialog with the two collect buttons, which start at scale zero and
    // leave the place to this prompt at first.
    daily.picktext = AddText(dialog.body, "picktext", FromBottom(60, 150, 60),
                             "Bir kutu seç,\nbugünkü hediyeni al!", {.size = theme::headingSize});

    daily.DoubleCollectButton = CollectButton(dialog.body, "DoubleCollectButton",
                                              At(anchor::bottom, {0, 204}, {560, 140}), VideoStyle());
    daily.DoubleCollectButton->onClick.Add(daily, &DailyGiftController::OnDailyGiftWatch2XButtonClicked);
    // The amount is written on the button's own label, which TextButton has made below the node,
    // so the lookup must follow the building of the button.
    daily.DoublecoincountText = daily.DoubleCollectButton->node.GetInChildren<Text>();
    daily.CollectButton =
        CollectButton(dialog.body, "CollectButton", At(anchor::bottom, {0, 58}, {440, 116}));
    daily.CollectButton->onClick.Add(daily, &DailyGiftController::Collect);
    daily.coincountText = daily.CollectButton->node.GetInChildren<Text>();
}

}  // namespace dizava
