/*
 * Moves the track's content so that a number of points lies in the middle of the view, and plays
 * the count after a reward. Both the set-up and the count keep the track transparent for a moment
 * while it is being placed. The count then runs in steps that end at thresholds, with one last
 * step for the points beyond. It takes the total from the season's state and works back to where
 * the marker starts.
 */
#include "competition/crown_scroller.hpp"

#include "competition/crown_sprite_holder.hpp"
#include "competition/tournament_reward_animation_controller.hpp"
#include "competition/tournament_season_controller.hpp"
#include "engine/scroll_view.hpp"

namespace dizava {

void CrownScroller::Init() {
    // A set-up still waiting would otherwise go on beside the new one.
    settingUp_.Stop();
    settingUp_ = Run(SetUp());
}

Sequence CrownScroller::SetUp() {
    view->horizontal = true;
    crownController->Sprites = CrownSpriteHolder::instance->seasonCrownSprites.at(Seasons().seasonIndex);
    crownController->InitCrowns();
    crownScrollDotController->Init();
    crownPoint->SetCrownPoint(Seasons().crownPoint);
    CenterOn(CalculateCurrentCrownPoint(Seasons().crownPoint));
    co_await Seconds(0.1f);
    canvasGroup->alpha = 1;
}

void CrownScroller::CenterOn(int points) {
    view->SetHorizontalPosition(0);  // ends a glide
    view->content->anchoredPosition.x = static_cast<float>(CalculateScrollPosition(points));
}

void CrownScroller::Count(int from, int to, bool follow) {
    // Rounds to whole points, so marker, number and strip move in the same steps.
    const auto show = [this, follow](float value) {
        crownPoint->SetCrownPoint(static_cast<int>(std::lrint(value)));
        if (follow) CenterOn(crownPoint->crownPoint);
    };
    TweenValue(node, from, to, AnimatonTime, show).OnComplete([this, to] {
        crownScrollDotController->HideScrollDotText(to);
    });
}

Sequence CrownScroller::AnimateRewardPoints(int pointtoadd) {
    canvasGroup->alpha = 0;
    view->horizontal = false;
    const int total = Seasons().crownPoint;
    int shown = total - pointtoadd;
    // Total 65 with 50 added starts at 15 and passes 20, so the view waits at 20. The loop counts
    // 15 to 20, then 20 to 60 with the strip following, and CountRest does 60 to 65.
    const bool newCrown = total >= CalculateNextPoint(shown);
    CenterOn(newCrown ? CalculateNextPoint(shown) : CalculateCurrentCrownPoint(shown));
    co_await Seconds(0.1f);
    canvasGroup->alpha = 1;
    co_await Seconds(1);
    co_await TournamentRewardAnimationController::instance->AnimateSpawnedCrownPoints();

    // In the first step the strip stands still, because the crown to be reached is already in the
    // middle.
    for (bool follow = false; shown < total && CalculateNextPoint(shown) <= total; follow = true) {
        const int from = std::exchange(shown, CalculateNextPoint(shown));
        co_await CountToCrown(from, shown, follow);
    }
    if (shown < total || !newCrown) co_await CountRest(shown, total);
    if (!newCrown) co_return;
    co_await Seconds(1);
    co_await TournamentRewardAnimationController::instance->AnimateNewCrown();
}

Sequence CrownScroller::CountToCrown(int from, int to, bool follow) {
    follow ? AddPointAndAnimateCrownPointAndCrown(from, to) : AddPointAndAnimateCrownPoint(from, to);
    co_await Seconds(0.2f);
    // By now the marker has begun to move off, so the number it covered can show again. Nothing
    // happens if `from` is not a threshold.
    crownScrollDotController->ShowScrollDotText(from);
    co_await Seconds(AnimatonTime - 0.2f);
    crownController->AnimateFocusedCrown();
    co_await Seconds(1);
}

Sequence CrownScroller::CountRest(int from, int to) {
    AddPointAndAnimateCrownPoint(from, to);
    co_await Seconds(AnimatonTime);
    Pulse(crownPoint->node, 1.1f, 0.25f);
    co_await Seconds(1);
}

}  // namespace dizava
