#include "competition/tournament_season_controller.hpp"
#include "online/nakama_session_manager.hpp"
#include "scenes/main_scene.hpp"

namespace dizava {

void BuildOnlineSession(const MainScene& scene) {
    scene.AddController<NakamaSessionManager>("NakamaSessionManager");
    // WIRE(competition): move this to the builder of the crown panel
    scene.AddController<TournamentSeasonController>("TournamentSeasonController");
}

}  // namespace dizava
