/*
 * Builds what the player sees when a level ends: a globe with buildings and a plane, fireworks,
 * scores, a progress bar and the buttons that lead on. BuildFinishScreen passes the panel through
 * the helpers, and each stores the nodes it makes in LevelManager, which holds them for later use.
 * The panel starts inactive, while the few parts that live outside it are hidden by a scale of
 * zero or kept in another layer. LevelManager and DictionaryController must both exist before this
 * runs.
 */
#include "gameplay/decorations.hpp"
#include "gameplay/letter_wheel.hpp"
#include "gameplay/level_manager.hpp"
#include "meta/dictionary_controller.hpp"
#include "meta/ui_effects.hpp"
#include "scenes/play_widgets.hpp"

namespace dizava {
namespace {

constexpr float globeSize = 340;
constexpr int buildingCount = 5;

// The range from min to max is always 0.5 wide. The two calls below give 0.2 to 0.7 and 0.8 to
// 1.3, so the ranges don't overlap.
void AddFirework(Node& parent, Vec2 place, Color color, float earliest) {
    Node& node = parent.AddChild("Firework", At(anchor::center, place, {}));
    auto& firework = node.Add<FireWorksOnLevelFinish>();
    firework.particleSystem1 = node.Add<Particles>();
    firework.particleSystem1->style = {.colors = {color, color, colors::white},
                                       .burst = 60,
                                       .lifetime = {0.9f, 1.6f},
                                       .size = {8, 18},
                                       .speed = {160, 560},
                                       .gravity = {0, -160},
                                       .glide = 0.08f,
                                       .playOnEnable = false};
    firework.AudioClipFiy = "fireworkLaunch";
    firework.AudioClipPatlama = "fireworkBang";
    firework.min = earliest;
    firework.max = earliest + 0.5f;
}

void BuildWorld(Node& panel, LevelManager& level) {
    Node& world = panel.AddChild("World", At(anchor::center, {0, 30}, {globeSize, globeSize}));
    level.World = world;
    Node& light = world.AddChild("Light");
    AddImage(light, "Glow", Centered({1300, 1300}), "Sprites/glow", Color::Hex(0xFF9A7A).WithAlpha(0.6f));
    AddImage(light, "Rays", Centered({980, 980}), "Sprites/rays", theme::paleGold.WithAlpha(0.3f))
        .node.Add<RotateScript>()
        .Duration = 40;

    level.PlaneContainer = world.AddChild("PlaneContainer", Centered({660, 660}));
    level.PlaneContainerrlg = level.PlaneContainer->Add<RadialLayout1>();
    Node& carrier = level.PlaneContainer->AddChild("Carrier", Centered({}));
    level.Plane = AddImage(carrier, "Plane", Centered({130, 65}), "Sprites/plane");
    level.PlaneRoute = AddImage(world, "PlaneRoute", Centered({660, 660}), "Sprites/route");
    // Moves the route from last place to just after the light, so it lies behind the plane, which
    // was added before it.
    level.PlaneRoute->node.SetSiblingIndex(1);

    // Building k is turned by 10 + 40 * k - 90 degrees: -80, -40, 0, 40 and 80 for the five. The
    // middle one stands upright because 10 + 40 * 2 is 90, so a change to the count, the spread or
    // the first angle needs the others adjusted too.
    constexpr float firstAngle = 10, spread = 40;
    level.Buildings = world.AddChild("Buildings", Fill(Margins::All(14)));
    level.rlg = level.Buildings->Add<RadialLayout1>();
    level.rlg->StartAngle = firstAngle;
    level.rlg->MaxAngle = spread * buildingCount;
    for (int k = 0; k < buildingCount; ++k) {
        // Integer division picks k = 2 of 0 to 4, the upright building, to be the largest.
        const Vec2 size = k == buildingCount / 2 ? Vec2{160, 200} : Vec2{124, 155};
        AddImage(*level.Buildings, "Building", Centered(size), {}).node.rotation.z =
            firstAngle + spread * k - 90;
    }
    // Added last, so that the globe hides the parts of the buildings that reach inside it.
    AddImage(world, "Globe", Fill(), "Sprites/globe");
}

void BuildScores(Node& panel, LevelManager& level) {
    // Tall enough for the pill's overshoot as it arrives, a tenth of its way of 350.
    Node& window = panel.AddChild("Scores", At(anchor::center, {0, 462}, {620, 164}));
    // A pill is 84 tall, so half of it plus an overshoot of 35 reaches 77 from the middle, inside
    // the window's 82. Beyond that the clip hides it, which lets the pills come and go without
    // crossing the rest of the panel.
    window.clipsChildren = true;
    level.GeneralScorePanel = window.AddChild("GeneralScorePanel");
    level.ScoreText = ScorePill(*level.GeneralScorePanel, "ScoreText", Centered({340, 84}));
    level.MontlyScorePanel = window.AddChild("MontlyScorePanel");
    // The name ends 380 short of the right edge of the 620, at 240. The pill beside it, 320 wide
    // and 110 right of the middle, starts at 260, so 20 lies between them.
    level.ScoreTextMonthName = AddText(*level.MontlyScorePanel, "ScoreTextMonthName", Fill({0, 380, 0, 0}),
                                       "", LightText(theme::bodySize, anchor::right));
    level.ScoreTextMonthly =
        ScorePill(*level.MontlyScorePanel, "ScoreTextMonthly", At(anchor::center, {110, 0}, {320, 84}));

    level.FinishPuzzleSlider =
        ProgressBar(panel, "FinishPuzzleSlider", At(anchor::center, {-20, -220}, {560, 64}));
    Node& slider = level.FinishPuzzleSlider->node;
    // Comes after the bar's own parts, so the rim is drawn over the fill; the text and the gift
    // then go over the rim.
    AddBox(slider, "Rim", Fill(), colors::white, Box::round).stroke = 4;
    level.FinishPuzzleSliderFillArea = level.FinishPuzzleSlider->fill->Get<Box>();
    level.FinishPuzzleSliderText = AddText(slider, "FinishPuzzleSliderText", Fill(), "", LightText(40));
    Node& gift = slider.AddChild("Gift", At(anchor::right, {10, 0}, {100, 100}));
    AddImage(gift, "Body", At(anchor::center, {0, -14}, {96, 77}), "Sprites/gift_body");
    AddImage(gift, "Lid", At(anchor::center, {0, 44}, {108, 60}), "Sprites/gift_lid");
    gift.Add<AnimationJump>();
}

void BuildControls(Node& panel, LevelManager& level) {
    Button& next =
        TextButton(panel, "nextButton", At(anchor::center, {0, -490}, {500, 156}), "DEVAM", {.textSize = 76});
    next.onClick.Add(level, &LevelManager::OnClickNext);
    level.nextButton = next.node;
    // Sent to the back, so the sparkles play behind the button's label.
    Sparkles(next.node, "PS", Fill(Margins::All(-60)), 14).node.SetSiblingIndex(0);

    Button& back = BarButton(panel, "FinishBackButton", 0, "Icons/caret-left");
    back.onClick.Add(level, &LevelManager::OnClickBackButton);
    Button& meanings =
        IconButton(panel, "FinishDictionaryButton", anchor::center, {-432, -490}, "Icons/book-open", 124);
    // Dereferences the instance, so BuildDictionary must have run by now.
    meanings.onClick.Add(*DictionaryController::instance, &DictionaryController::OpenDictionaryPanel);
    level.finishControls = {back.node, meanings.node};
}

}  // namespace

void BuildFinishScreen(const MainScene& scene) {
    LevelManager& level = *LevelManager::instance;
    Node& panel = scene.finish.AddChild("FinishLevelPanel");
    // Set before the children are added, so the whole panel is built while inactive.
    panel.SetActive(false);
    level.FinishLevelPanel = panel;
    AddBox(panel, "Dusk", Fill(), theme::dusk.WithAlpha(0.2f));
    AddFirework(panel, {-300, 520}, theme::gold, 0.2f);
    AddFirework(panel, {310, 400}, Color::Hex(0xFF7AA8), 0.8f);
    BuildWorld(panel, level);
    level.FinishLevelPanelUpplerlevel = AddText(panel, "FinishLevelPanelUpplerlevel",
                                                At(anchor::center, {0, 680}, {680, 130}), "", LightText(104));
    level.FinishLevelEpisodeText =
        AddText(panel, "FinishLevelEpisodeText", At(anchor::center, {0, 575}, {680, 76}), "", LightText(56));
    level.FinishLevelEpisodeText->color = theme::paleGold;
    level.CrossPromoOnFinishScreen = PromotionSlot(panel, "CrossPromoOnFinishScreen", 262);
    BuildScores(panel, level);
    BuildControls(panel, level);

    // These show before the panel does, or after it has gone.
    level.SettingsButtonOnFinish = BarButton(scene.finish, "SettingsButtonOnFinish", 1, "Icons/gear").node;
    // The button stays active and is hidden by its scale alone, so showing it means scaling it up.
    level.SettingsButtonOnFinish->SetScale(0);
    Box& titleCard = AddBox(scene.finish, "sectionText", At(anchor::center, {0, 120}, {900, 300}),
                            theme::dusk.WithAlpha(0.92f), theme::cardRadius);
    AddBox(titleCard.node, "Rim", Fill(Margins::All(16)), theme::gold, theme::cardRadius - 14).stroke = 5;
    // The text sits on the card's own node, so one scale shows or hides the card and its words
    // together.
    level.sectionText = titleCard.node.Add<Text>();
    level.sectionText->format = {.size = 76};
    titleCard.node.SetScale(0);
    level.GameFinishPS = Sparkles(scene.flights, "GameFinishPS", Fill(), 40).node;
}

}  // namespace dizava
