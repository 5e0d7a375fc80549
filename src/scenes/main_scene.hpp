#pragma once

#include "engine/node.hpp"

namespace dizava {

/// The layers of "Main" from back to front, each as large as the screen.
struct MainScene {
    /// Holds a node for each controller that has no look of its own.
    Node& controllers;
    Node& scenery;
    Node& gameplay;
    Node& finish;
    Node& welcome;
    /// The buttons of the online features, which slide in on the welcome screen and the finish panel.
    Node& onlineButtons;
    /// The coin counter.
    Node& topBar;
    /// Pages and dialogs; the one that opens brings itself to the front.
    Node& panels;
    /// Coins and stars on their way across the screen.
    Node& flights;
    /// Tutorials and notices.
    Node& overlays;

    template <class T>
    T& AddController(std::string name) const {
        return controllers.AddChild(std::move(name)).Add<T>();
    }
};

/// Where the online buttons rest, so that they keep clear of each other and of both screens' own controls.
namespace slots {
inline constexpr float sideButtonSize = 132;
inline constexpr Placement SideSlot(Vec2 side, float y) {
    return At(side, {side.x == 0 ? 104.f : -104.f, y}, {sideButtonSize, sideButtonSize});
}
inline constexpr Placement profile = At(anchor::top, {0, -106}, {sideButtonSize, sideButtonSize});
inline constexpr Placement tournament = SideSlot(anchor::left, 190);
inline constexpr Placement team = SideSlot(anchor::left, -60);
inline constexpr Placement leaderboard = SideSlot(anchor::right, 190);
inline constexpr Placement socialConnect = SideSlot(anchor::right, -60);
}  // namespace slots

// One builder for each screen, in the order in which BuildMainScene calls them.
void BuildTopBar(const MainScene& scene);
void BuildGameplayScreen(const MainScene& scene);
void BuildDictionary(const MainScene& scene);
void BuildFinishScreen(const MainScene& scene);
void BuildWelcomeScreen(const MainScene& scene);
void BuildTutorials(const MainScene& scene);
void BuildPopUps(const MainScene& scene);

void BuildShop(const MainScene& scene);
void BuildSectionGift(const MainScene& scene);
void BuildDailyGift(const MainScene& scene);
void BuildSettings(const MainScene& scene);
void BuildRatePanel(const MainScene& scene);
void BuildStoreStandIns(const MainScene& scene);
void BuildPassport(const MainScene& scene);
void BuildLevelMenu(const MainScene& scene);

void BuildAdverts(const MainScene& scene);
void BuildPromotionCards(const MainScene& scene);

void BuildOnlineSession(const MainScene& scene);
void BuildProfileScreens(const MainScene& scene);
void BuildSocialScreens(const MainScene& scene);
void BuildSocialStandinDialogs(const MainScene& scene);

void BuildCrownPanel(const MainScene& scene);
void BuildLeaderboard(const MainScene& scene);
void BuildTournament(const MainScene& scene);
void BuildTournamentPopUps(const MainScene& scene);

void BuildTeams(const MainScene& scene);

}  // namespace dizava
