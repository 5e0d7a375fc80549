/*
 * Resets the finish panel, moves its plane and score panels, and takes it down again.
 * InitFinishPanel shrinks parts to scale 0 and puts the score panels where the later motions
 * begin, with the general score in view and the monthly one below. FlyPlane and AnimateScore build
 * on that state. Collapse and Put cancel running tweens before they write, so a motion left from
 * an earlier finish does not overwrite the reset.
 */
#include "base/text.hpp"
#include "competition/leaderboard_notification_controller.hpp"
#include "engine/button.hpp"
#include "engine/image.hpp"
#include "engine/layouts.hpp"
#include "engine/text.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/online_buttons.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/section_background.hpp"
#include "meta/section_gift_animator.hpp"
#include "online/timer_controller.hpp"
#include "services/remote_config_controller.hpp"

namespace dizava {
namespace {

void Collapse(Node& node) {
    CancelTweens(node);
    node.SetScale(0);
}

void Put(Node& node, Vec2 position) {
    CancelTweens(node);
    node.anchoredPosition = position;
}

/// `arriving` comes up from below and pushes `leaving` out at the top.
void Swap(Node& arriving, Node& leaving) {
    arriving.anchoredPosition = {0, -350};
    MoveTo(arriving, {0, 0}, 0.75f).With(Ease::OutBack);
    MoveTo(leaving, {0, 350}, 0.75f).With(Ease::OutBack);
}

}  // namespace

void LevelManager::InitFinishPanel() {
    for (const Ref<Text>& text : {FinishLevelPanelUpplerlevel, FinishLevelEpisodeText}) Collapse(text->node);
    for (const Ref<Node>& part : {SettingsButtonOnFinish, nextButton, World, extraWordPanel}) Collapse(*part);
    for (const Ref<Node>& control : finishControls) Collapse(*control);
    for (Node* building : Buildings->Children()) Collapse(*building);
    nextButton->Require("PS").SetActive(false);
    // Only x changes; the card keeps the height it already has.
    Put(*CrossPromoOnFinishScreen, {promotionHiddenX, CrossPromoOnFinishScreen->anchoredPosition.y});

    Collapse(FinishPuzzleSlider->node);
    FinishPuzzleSlider->maxValue = static_cast<float>(RemoteConfigController::SectionLevelCount);
    FinishPuzzleSliderFillArea->color = LevelColor;
    FinishPuzzleSlider->node.SetActive(true);

    // Half the container's size is the distance, so a PlaneContainer 600 wide gives 300.
    rlg->fDistance = Buildings->Size().y / 2;
    PlaneContainerrlg->fDistance = PlaneContainer->Size().x / 2;
    PlaneContainerrlg->StartAngle = 180;
    for (const Ref<Image>& image : {Plane, PlaneRoute}) {
        CancelTweens(image->node);
        image->color = colors::clear;
    }

    InitOnlineButtons();
    leaderboardNotificationController->Init();
    Put(*GeneralScorePanel, {0, 0});
    Put(*MontlyScorePanel, {0, -380});
    // The device's clock stands in while the network date is unknown, so the month name can be
    // filled in offline.
    const DateTime today = Clocks().NTPDate.IsKnown() ? Clocks().NTPDate : Clocks().GetDateTimeByDevice();
    ScoreTextMonthName->text = Markup(ToUpper(MonthName(today.Month())));
}

void LevelManager::CloseFinishLevel() {
    StopAnimateScores();
    SectionGiftAnimator::instance->PutGiftAway();
    background->SetTint(colors::white);
    Collapse(*SettingsButtonOnFinish);
    // The steps above run even when the panel is closed; those below are only for an open one.
    if (!FinishLevelPanel->IsActive()) return;
    FinishLevelPanel->SetActive(false);
    HideOnlineButtons();
    leaderboardNotificationController->Hide();
}

void LevelManager::FlyPlane() {
    TweenValue(Plane->node, 180, 0, 2, [this](float angle) {
        PlaneContainerrlg->StartAngle = angle;
        // The angle runs from 180 to 0, so the rotation goes from 90 (up) through 0 (right, at the
        // top of the arc) to -90 (down).
        Plane->node.rotation.z = angle - 90;  // the picture points to the right
        PlaneContainerrlg->CalculateRadial();
    });
    for (const Ref<Image>& image : {Plane, PlaneRoute}) FadeTo(*image, 1, 1).With(Ease::OutCirc).PingPong(1);
}

void LevelManager::StartAnimateScores() {
    scoreTurns_ = levelScope_->Every(2, 5.5f, [this] { RunInLevel(AnimateScore()); });
}

// One round lasts 2 + 2.75 seconds plus 0.75 for the last swap, which is the 5.5 given to Every.
// Change these together, or rounds overlap or leave a gap.
Sequence LevelManager::AnimateScore() {
    co_await Seconds(2);
    Swap(*MontlyScorePanel, *GeneralScorePanel);
    co_await Seconds(2.75f);
    Swap(*GeneralScorePanel, *MontlyScorePanel);
}

}  // namespace dizava
