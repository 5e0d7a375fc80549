/*
 * Builds the welcome screen as two trees, the scenery in one layer and the controls in another,
 * and hands their nodes to GameManager. GameManager and LevelManager must exist first, as both
 * instances are dereferenced here. The picture comes first in the scenery, with the shade and the
 * glints over it.
 */
#include "gameplay/decorations.hpp"
#include "gameplay/game_manager.hpp"
#include "gameplay/level_manager.hpp"
#include "meta/splash.hpp"
#include "scenes/play_widgets.hpp"

namespace dizava {
namespace {

// Height of the play button's middle above the bottom. The round buttons beside it are placed from
// the same value, so the row moves as one.
constexpr float playRowY = 390;

void BuildScenery(Node& scenery) {
    AddBackground(scenery, "Picture", "Backgrounds/welcome");
    ShadeFromBelow(scenery, 760, 0.5f);
    // The particle system lies among the templates, and the effect on the Glints node below is
    // given a reference to it.
    Particles& glints =
        Templates(scenery).AddChild("MainParticleSystem", Centered({260, 200})).Add<Particles>();
    glints.style = {.sprite = "Sprites/sparkle",
                    .colors = {colors::white.WithAlpha(0.8f), theme::paleGold.WithAlpha(0.8f)},
                    .burst = 6,
                    .lifetime = {14, 22},
                    .size = {16, 36},
                    .direction = {-6, 6},
                    .spin = {-40, 40}};
    scenery.AddChild("Glints").Add<ParticleEffectMainScreen>().MainParticleSystem = glints;
}

Button& MenuButton(Node& screen, std::string name, float x, Sprite icon) {
    // At 420 from the middle and 132 wide, a button begins 94 beyond the edge of the play button,
    // which ends at 260.
    return IconButton(screen, std::move(name), anchor::bottom, {x, playRowY + 14}, std::move(icon), 132);
}

}  // namespace

void BuildWelcomeScreen(const MainScene& scene) {
    GameManager& screens = *GameManager::instance;
    screens.WellcomeScreen = scene.scenery.AddChild("WellcomeScreen");
    BuildScenery(*screens.WellcomeScreen);
    Node& screen = scene.welcome.AddChild("WellcomeScreenUI");
    // Both managers hold the same node, so whatever one of them does to it the other sees as well.
    screens.WellcomeScreenUI = LevelManager::instance->welcomepanel = screen;

    screens.SettingsButtonInMainScreen =
        BarButton(screen, "SettingsButtonInMainScreen", 0, "Icons/gear").node;
    // The two lines, 190 and 100 high, fill the height of 290 exactly.
    screens.classictext = screen.AddChild("classictext", At({0.5f, 0.79f}, {}, {700, 290}));
    AddText(*screens.classictext, "First", FromTop(0, 190), "ZIDADA", LightText(164));
    AddText(*screens.classictext, "Second", FromBottom(0, 100), "TARVISA DIZAVA", LightText(80)).color =
        theme::paleGold;
    // Uses the title's anchor, so the two keep their distance on any screen height: the title ends
    // 145 below it and the pill starts at 178.
    screens.ScoreTextInMainScreen =
        ScorePill(screen, "ScoreTextInMainScreen", At({0.5f, 0.79f}, {0, -220}, {340, 84}));

    Button& play = TextButton(screen, "PlayButtonInMainScreen", At(anchor::bottom, {0, playRowY}, {520, 180}),
                              "OYNA", {.textSize = 92});
    // Expects the button's face to carry a Box. The shine first runs after 1 second and then
    // pauses for 3 between runs.
    play.face->Get<Box>()->shine = Shine{.firstDelay = 1, .loopDelay = 3};
    play.onClick.Add(screens, &GameManager::Play);
    screens.PlayButtonInMainScreen = play.node;

    screens.PassportButtonInMainScreen =
        MenuButton(screen, "PassportButtonInMainScreen", -420, "Icons/globe").node;
    screens.SeyyahnameTextInMainScreen =
        Caption(*screens.PassportButtonInMainScreen, "SeyyahnameTextInMainScreen", "PASAPORT").node;
    // Looks up the child named Icon, so the picture jumps while the button and its caption stay
    // still.
    screens.PassportButtonInMainScreen->Require("Icon").Add<AnimationJump>().loopduration = 6;
    screens.LevelButtonInMainScreen =
        MenuButton(screen, "LevelButtonInMainScreen", 420, "Icons/squares-four").node;
    Caption(*screens.LevelButtonInMainScreen, "Caption", "BÖLÜMLER");

    screens.CrossPromoOnMainScreen = PromotionSlot(screen, "CrossPromoOnMainScreen", 120);
}

}  // namespace dizava
