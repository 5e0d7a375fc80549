#include "scenes/advert_views.hpp"
#include "scenes/main_scene.hpp"
#include "services/adjust_event_manager.hpp"
#include "services/ads_controller.hpp"
#include "services/my_ad_manager.hpp"

namespace dizava {

void BuildAdverts(const MainScene& scene) {
    auto& ads = scene.AddController<AdsController>("AdsController");
    ads.NakamaButtonPanel = scene.onlineButtons;
    ads.GamePanel = scene.gameplay;
    scene.AddController<AdjustEventManager>("AdjustEventManager");
    if (MyAdManager::instance) return;

    // These last for the run, but come with this scene because they need the player's progress.
    scene.AddController<MyAdManager>("MyAdManager").adManagerSettings = AdManagerSettings::FromSettings();
    scene.controllers.AddChild("FraudPreventionHelper").Add<FraudPreventionHelper>(true);
    AddTestAdverts();
    AddCustomPrivacyScreen();
    AddTestConsentForm();
}

}  // namespace dizava
