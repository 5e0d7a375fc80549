/*
 * Builds the loading scene: the controllers, the splash with its two title lines and folding
 * skyline, and the progress bar that the Loader drives. Children added later are drawn in front,
 * so the order of the calls also sets the depth of the picture. The splash controller gets
 * references to the nodes it moves, which start in their opening pose.
 */
#include "meta/remote_image_downloader.hpp"
#include "meta/sound_manager.hpp"
#include "meta/splash.hpp"
#include "online/internet_connection_checker.hpp"
#include "online/timer_controller.hpp"
#include "platform/settings.hpp"
#include "scenes/frames.hpp"
#include "scenes/scenes.hpp"
#include "scenes/wiring.hpp"
#include "services/cross_promo.hpp"
#include "services/firebase_remote_config_controller.hpp"
#include "services/remote_config_controller.hpp"
#include "services/thread_dispatcher.hpp"

namespace dizava {
namespace {

/// The remote values are asked for during the splash, so that a new player's first coins can follow them.
void AddLastingControllers(Node& root) {
    root.AddChild("SoundManager").Add<SoundManager>();
    root.AddChild("RemoteImageDownloader").Add<RemoteImageDownloader>();
    ThreadDispatcher::Init();
    root.AddChild("TimerController").Add<TimerController>();
    root.AddChild("InternetConnectionChecker").Add<InternetConnectionChecker>();
    root.AddChild("FirebaseABTestingController").Add<FirebaseABTestingController>();
    // When a RemoteConfigController is already in the scene, the three controllers below are not
    // added again. Anything placed above this line is added on every build.
    if (FindInScene<RemoteConfigController>()) return;
    root.AddChild("RemoteConfigController").Add<RemoteConfigController>(true);
    root.AddChild("FirebaseRemoteConfigController").Add<FirebaseRemoteConfigController>(true);
    // The file name is read from the settings at this moment, so the settings service must be
    // available before the scene is built.
    root.AddChild("CrossPromoController").Add<CrossPromoController>().remoteGameFilename =
        Service<Settings>().Get("promotion_list_name");
}

}  // namespace

void BuildLoaderScene(Node& root) {
    AddLastingControllers(root);
    AddBox(root, "Dusk", Fill(), theme::purple).gradient = Color::Grey(0.45f);
    AddBackground(root, "Sky", "Backgrounds/splash");

    auto& splash = root.AddChild("Splash").Add<SplashAnimationController>();
    // The two lines come to rest left and right of the middle; their words are set back by as much.
    splash.firstTitleText = splash.node.AddChild("firstTitleText", At(anchor::center, {-1300, 440}, {}));
    AddText(*splash.firstTitleText, "Text", At(anchor::center, {120, 0}, {780, 220}), "ZIDADA",
            LightText(176));
    splash.secondTitleText = splash.node.AddChild("secondTitleText", At(anchor::center, {1300, 280}, {}));
    AddText(*splash.secondTitleText, "Text", At(anchor::center, {-82, 0}, {800, 120}), "TARVISA DIZAVA",
            LightText(88))
        .color = theme::paleGold;

    // Both skylines stand at 330 - 2 = 328, so their feet reach 2 below the ground's upper edge.
    // The ground is added after them and hides the seam.
    constexpr float groundHeight = 330;
    // Seen in the haze until the near skyline has folded up before it.
    AddImage(root, "FarSkyline", At(anchor::bottom, {0, groundHeight - 2}, {1440, 693}, anchor::bottom),
             "Sprites/splash_skyline", colors::white.WithAlpha(0.75f));
    // The splash node was added before the far skyline, so it has to be raised above it. This must
    // happen before the ground and the progress bar are added, or the near skyline would cover
    // them.
    splash.node.BringToFront();
    Image& skyline = AddImage(splash.node, "buildings",
                              At(anchor::bottom, {0, groundHeight - 2}, {1440, 693}, anchor::bottom),
                              "Sprites/splash_skyline");
    // Turned edge-on about its foot, so it cannot be seen at first and rises as the angle goes
    // back to 0.
    skyline.node.rotation.x = -90;
    splash.buildings = skyline.node;
    AddBox(root, "Ground", FromBottom(0, groundHeight), Color::Hex(0x33295E)).gradient = Color::Grey(0.6f);

    root.AddChild("Loader").Add<Loader>().slider = ProgressBar(
        root, "slider", At(anchor::bottom, {0, 190}, {640, 44}), theme::gold, colors::white.WithAlpha(0.2f));
    AddText(root, "Loading", At(anchor::bottom, {0, 120}, {640, 60}), "Yükleniyor...",
            LightText(theme::smallSize));
    // Stays last, after every reference above has been assigned.
    RequireWired(root);
}

}  // namespace dizava
