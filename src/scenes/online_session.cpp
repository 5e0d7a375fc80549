/*
 * Creates the NakamaSessionManager as a component on its own node under the scene's controllers.
 */
#include "online/nakama_session_manager.hpp"
#include "scenes/main_scene.hpp"

namespace dizava {

void BuildOnlineSession(const MainScene& scene) {
    scene.AddController<NakamaSessionManager>("NakamaSessionManager");
}

}  // namespace dizava
