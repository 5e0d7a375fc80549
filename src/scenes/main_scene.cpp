#include "scenes/main_scene.hpp"

#include "progress/game_data_controller.hpp"
#include "scenes/scenes.hpp"
#include "scenes/widgets.hpp"

namespace dizava {

void BuildMainScene(Node& root) {
    const MainScene scene{.controllers = root.AddChild("Controllers"),
                          .scenery = root.AddChild("Scenery"),
                          .gameplay = root.AddChild("Gameplay"),
                          .finish = root.AddChild("Finish"),
                          .welcome = root.AddChild("Welcome"),
                          .onlineButtons = root.AddChild("NakamaButtonPanel"),
                          .topBar = root.AddChild("settingandshoppanel"),
                          .panels = root.AddChild("Panels"),
                          .overlays = root.AddChild("Overlays")};
    scene.AddController<GameDataController>("GameDataController");
    AddBox(scene.scenery, "Sky", Fill(), theme::purple).gradient = Color::Grey(0.45f);
}

}  // namespace dizava
