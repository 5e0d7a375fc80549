#pragma once

#include "engine/image.hpp"
#include "gameplay/screens.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Button;

/// The profile page with its two tabs, crowns and portraits.
class PortraitUIController final : public SingletonBehaviour<PortraitUIController> {
public:
    /// The grounds of the chosen tab's button and of the other.
    Color RedButtonSprite, BlackButtonSprite;
    Wired<Ref<Button>> PortraitsButton{"PortraitsButton"};
    Wired<Ref<Button>> CrownsButton{"CrownsButton"};
    Wired<Ref<Node>> CrownAndPortraitPanel{"CrownAndPortraitPanel"};
    /// The room below the tabs, in which the season controller keeps its crown panel.
    Wired<Ref<Node>> CrownsPanel{"CrownsPanel"};

    void OpenCrownAndPortraitPanel();
    void CloseCrownAndPortraitPanel();
    void OnClickCrownsButton();
    void OnClickPortraitsButton();

    void Start() override;

private:
    void ChooseTab(const Button& chosen);

    SavedScreen currentScreen;
};

/// The portraits tab: a carousel of silhouettes, which promises portraits to come.
class PortraitPanelController final : public SingletonBehaviour<PortraitPanelController> {
public:
    Wired<Ref<Node>> PortraitPanel{"PortraitPanel"};
    Wired<Ref<Node>> BackgroundImage{"BackgroundImage"};
    Wired<Ref<Node>> comingsoonText{"comingsoonText"};
    std::vector<Sprite> silhouettes;
    Wired<Ref<Image>> silhouetteImage{"silhouetteImage"};
    int index = 0;

    void OpenPortraitPanel();
    void ClosePortraitPanel();

    void Start() override { ClosePortraitPanel(); }

private:
    Sequence Reveal();
    void AnimateText();
    Sequence Animate();
};

}  // namespace dizava
