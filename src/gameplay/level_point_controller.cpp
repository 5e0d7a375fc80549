/*
 * Plays a short scene with a plane and clouds while a word's points are counted onto the level's
 * total. AnimatePoint first puts every part back to its starting state, so a new word can
 * interrupt a count, and then runs Count.
 */
#include "gameplay/level_point_controller.hpp"

#include "competition/tournament_controller.hpp"
#include "engine/text.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"

namespace dizava {

void LevelPointController::Start() {
    // The resting positions have to be recorded first, since InitPointElements moves the clouds
    // back to them by index.
    SetCloudsPositions();
    InitPointElements(0);
}

void LevelPointController::SetCloudsPositions() {
    for (const Ref<Node>& cloud : Clouds) CloudsPositions.push_back(cloud->anchoredPosition);
}

void LevelPointController::AnimatePoint(int PointToAdd) {
    if (CurrentTournament().IsRunning()) return;  // the star panel has this place
    InitPointElements(PointToAdd);
    // With LevelPoint at 30 after a word of 5 points, the count goes from 25 to 30.
    const int total = LevelManager::instance->LevelPoint;
    Run(Count(total - PointToAdd, total));
}

void LevelPointController::InitPointElements(int pointToAdd) {
    // A count still under way would go on moving the same parts and bring the level's name back
    // during the new one.
    StopAllSequences();
    LevelManager::instance->LevelNameText->node.SetActive(false);
    for (const Ref<Node>& part :
         std::initializer_list<Ref<Node>>{PointPanel, Plane, Ref<Node>(PointText->node)})
        CancelTweens(*part);
    PointPanel->alpha = 0;
    PointText->text = Markup(std::to_string(LevelManager::instance->LevelPoint - pointToAdd));
    PointText->color.a = 0;
    Plane->anchoredPosition = {-100, 0};
    for (size_t i = 0; i < Clouds.size(); ++i) {
        CancelTweens(*Clouds[i]);
        Clouds[i]->anchoredPosition = CloudsPositions[i];
    }
}

void LevelPointController::MoveCloud(Node& cloud) {
    // The time grows with the distance, so all clouds drift at 50 units a second: from x = 100 the
    // 310 units take 6.2 s.
    MoveXTo(cloud, -210, std::abs(-210 - cloud.anchoredPosition.x) * 0.02f);
}

Sequence LevelPointController::Count(int from, int to) {
    FadeTo(*PointPanel, 1, 0.2f);
    for (const Ref<Node>& cloud : Clouds) MoveCloud(*cloud);
    // Starting at 3, the swing of -6 rocks the plane evenly between 3 and -3.
    Plane->rotation.z = 3;
    const Tween rocking = RotateBy(*Plane, {.z = -6}, 0.5f).PingPong();
    co_await Seconds(0.3f);

    FadeTo(*PointText, 1, 0.35f);
    MoveTo(*Plane, {70, 0}, 0.35f);
    co_await Seconds(0.5f);

    const float seconds = to - from <= 4 ? 0.45f : to - from <= 7 ? 0.65f : 0.75f;
    TweenValue(PointText->node, from, to, seconds,
               [this](float value) { PointText->text = Markup(std::to_string(std::lrint(value))); });
    // The plane leaves 0.2 s before the number is complete: for 5 points, 0.45 s into a count of
    // 0.65 s.
    co_await Seconds(seconds - 0.2f);

    // Cancelled before the rotation is reset, or the rocking would turn the plane again.
    rocking.Cancel();
    Plane->rotation = {};
    MoveTo(*Plane, {450, 0}, 0.5f);
    co_await Seconds(0.75f);
    co_await FadeTo(*PointPanel, 0, 0.25f);
    // The player may have left the gameplay screen during the count, and then the name stays
    // hidden.
    if (ScreenManager().BaseScreen() == Screens::Gameplayscreen)
        LevelManager::instance->LevelNameText->node.SetActive(true);
}

}  // namespace dizava
