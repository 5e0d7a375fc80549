/*
 * Assembles the main scene: it makes ten layer nodes under the root, then lets each builder add
 * its controllers and widgets to them through the shared MainScene. Two orders matter, that of the
 * layers for what is drawn in front, and that of the builders for which controllers and nodes
 * already exist.
 */
#include "scenes/main_scene.hpp"

#include "gameplay/game_manager.hpp"
#include "progress/game_data_controller.hpp"
#include "scenes/scenes.hpp"
#include "scenes/widgets.hpp"
#include "scenes/wiring.hpp"

namespace dizava {

void BuildMainScene(Node& root) {
    // Braced initializers run from left to right, so the layers become children in this order and
    // Overlays ends up in front.
    const MainScene scene{.controllers = root.AddChild("Controllers"),
                          .scenery = root.AddChild("Scenery"),
                          .gameplay = root.AddChild("Gameplay"),
                          .finish = root.AddChild("Finish"),
                          .welcome = root.AddChild("Welcome"),
                          .onlineButtons = root.AddChild("NakamaButtonPanel"),
                          .topBar = root.AddChild("settingandshoppanel"),
                          .panels = root.AddChild("Panels"),
                          .flights = root.AddChild("Flights"),
                          .overlays = root.AddChild("Overlays")};
    // These two come first, because later builders use them while building: BuildLevelMenu, for
    // one, reads the puzzle list and stores its nodes in the GameManager.
    scene.AddController<GameDataController>("GameDataController");
    scene.AddController<GameManager>("GameManager");
    AddBox(scene.scenery, "Sky", Fill(), theme::purple).gradient = Color::Grey(0.45f);
    BuildTopBar(scene);
    BuildGameplayScreen(scene);
    BuildDictionary(scene);
    BuildFinishScreen(scene);
    BuildWelcomeScreen(scene);
    BuildTutorials(scene);
    BuildPopUps(scene);

    BuildShop(scene);
    // Hangs its box on the finish panel, as BuildLeaderboard does with its banner, so both must
    // stay below the builders that set up LevelManager and that panel.
    BuildSectionGift(scene);
    BuildDailyGift(scene);
    BuildSettings(scene);
    BuildRatePanel(scene);
    BuildStoreStandIns(scene);
    BuildPassport(scene);
    // Binds buttons to the instances of PassportController and RateController, so those must have
    // been created by this point.
    BuildLevelMenu(scene);

    BuildAdverts(scene);
    BuildPromotionCards(scene);

    BuildOnlineSession(scene);
    BuildProfileScreens(scene);
    BuildSocialScreens(scene);
    BuildSocialStandinDialogs(scene);

    BuildCrownPanel(scene);
    BuildLeaderboard(scene);
    BuildTournament(scene);
    BuildTournamentPopUps(scene);

    BuildTeams(scene);
    RequireWired(root);
}

}  // namespace dizava
