/*
 * Runs the two tabs of the profile page and the silhouette carousel on the portraits tab. Opening
 * the page goes through the handler of the crowns button, so it shows one panel and closes the
 * other just as a press would. OpenPortraitPanel counts on the state that ClosePortraitPanel
 * leaves, with disc and silhouette at scale 0 and the text invisible, which is why closing also
 * runs once at Start.
 */
#include "online/portrait_controllers.hpp"

#include "competition/tournament_season_controller.hpp"
#include "engine/button.hpp"
#include "engine/text.hpp"
#include "services/ads_controller.hpp"

namespace dizava {

void PortraitUIController::Start() {
    PortraitsButton->onClick.Add(*this, &PortraitUIController::OnClickPortraitsButton);
    CrownsButton->onClick.Add(*this, &PortraitUIController::OnClickCrownsButton);
}

void PortraitUIController::OpenCrownAndPortraitPanel() {
    AdsController::HideBanner();
    currentScreen.Enter(Screens::TournamentSeasonPanel);
    CrownAndPortraitPanel->BringToFront();
    CrownAndPortraitPanel->SetActive(true);
    OnClickCrownsButton();
}

void PortraitUIController::CloseCrownAndPortraitPanel() {
    AdsController::ShowBanner();
    currentScreen.Restore();
    CrownAndPortraitPanel->SetActive(false);
    // Needed whichever tab is showing, since this is what ends the carousel's sequences.
    PortraitPanelController::instance->ClosePortraitPanel();
}

void PortraitUIController::OnClickCrownsButton() {
    ChooseTab(*CrownsButton);
    TournamentSeasonController::instance->OpenCrownPanel();
    PortraitPanelController::instance->ClosePortraitPanel();
}

void PortraitUIController::OnClickPortraitsButton() {
    ChooseTab(*PortraitsButton);
    TournamentSeasonController::instance->CloseCrownPanel();
    PortraitPanelController::instance->OpenPortraitPanel();
}

void PortraitUIController::ChooseTab(const Button& chosen) {
    for (const Ref<Button>& tab : {CrownsButton, PortraitsButton}) {
        const bool isChosen = tab.Get() == &chosen;
        // The chosen tab's button is switched off, so a second press cannot start the carousel
        // twice.
        tab->SetEnabled(!isChosen);
        tab->node.Get<Box>()->color = isChosen ? RedButtonSprite : BlackButtonSprite;
        Node& label = tab->node.GetInChildren<Text>()->node;
        CancelTweens(label);
        FadeTo(label, isChosen ? 1 : 0.6f, 0.3f);
    }
}

// Position and alpha are reset because a closing in the middle of Animate can leave the silhouette
// off to the side or faded. There must be at least one silhouette.
void PortraitPanelController::OpenPortraitPanel() {
    index = 0;
    silhouetteImage->sprite = silhouettes.front();
    silhouetteImage->node.anchoredPosition = {};
    silhouetteImage->node.alpha = 1;
    PortraitPanel->SetActive(true);
    Run(Reveal());
    After(2, [this] { AnimateText(); });
    Every(3.75, 2, [this] { Run(Animate()); });
}

void PortraitPanelController::ClosePortraitPanel() {
    PortraitPanel->SetActive(false);
    // Comes before the tweens are cancelled, as a sequence still running could start new ones
    // afterwards.
    StopAllSequences();
    for (Node* part : {BackgroundImage.Get(), &silhouetteImage->node}) {
        CancelTweens(*part);
        part->SetScale(0);
    }
    CancelTweens(*comingsoonText);
    comingsoonText->alpha = 0;
    comingsoonText->SetScale(1);
}

Sequence PortraitPanelController::Reveal() {
    // Together: a silhouette that came after its disc left the disc empty until its picture was decoded,
    // which only starts when it is first drawn.
    ScaleTo(silhouetteImage->node, 1, 0.5f).Delay(0.7f).With(Ease::OutBack);
    co_await ScaleTo(*BackgroundImage, 1, 0.5f).Delay(0.7f).With(Ease::OutBack);
}

void PortraitPanelController::AnimateText() {
    FadeTo(*comingsoonText, 1, 0.6f);
    Pulse(*comingsoonText, 1.2f, 0.4f).Delay(0.8f).With(Ease::OutQuad);
}

Sequence PortraitPanelController::Animate() {
    constexpr float offstage = 400;
    FadeTo(silhouetteImage->node, 0, 0.35f).Delay(0.5f).With(Ease::InQuint);
    co_await MoveXTo(silhouetteImage->node, offstage, 0.35f).Delay(0.5f).With(Ease::InBack);
    // The picture is swapped while the old silhouette is faded out at 400; with five of them,
    // index 4 wraps to 0. The new one starts at -400, so the carousel keeps moving in one
    // direction.
    index = (index + 1) % static_cast<int>(silhouettes.size());
    silhouetteImage->sprite = silhouettes[index];
    silhouetteImage->node.anchoredPosition.x = -offstage;
    MoveXTo(silhouetteImage->node, 0, 0.35f);
    FadeTo(silhouetteImage->node, 1, 0.2f);
    Pulse(silhouetteImage->node, 1.15f, 0.2f).Delay(0.1f);
}

}  // namespace dizava
