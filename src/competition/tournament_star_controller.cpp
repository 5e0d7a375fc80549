/*
 * Shows a level's star count in place of the level name and animates stars into and out of it.
 * ShowButton waits for the tournament to be ready before sliding the panel in, and HideButton
 * calls off that wait. During play, stars fly into the panel; at the level's end they fly on to
 * the tournament button while the count runs down. Flying stars come from a shared pool and go
 * back to it when their path completes. The count is read from the current tournament and not
 * changed here.
 */
#include "competition/tournament_star_controller.hpp"

#include "competition/tournament_button_controller.hpp"
#include "competition/tournament_controller.hpp"
#include "engine/button.hpp"
#include "engine/text.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/shortcuts.hpp"
#include "online/internet_connection_checker.hpp"

namespace dizava {
namespace {

// Decides whether stars fly, by the tournament button's status; the panel's own look goes by
// HasInternet instead.
bool IsCutOff() {
    return CurrentTournament().TournamentButtonStatus == TournamentButtonStatus::ShowWithNoInternet;
}

}  // namespace

void TournamentStarController::SetButtonAppearance() {
    HasInternet() ? SetInternet() : SetNoInternet();
}

void TournamentStarController::SetInternet() {
    TournamentStarPanel->SetEnabled(false);
    DestinationStarObject->sprite = TournamentStarSprite;
    TournamentStarCountText->text = Markup(std::to_string(CurrentTournament().ScoreInLevel));
}

void TournamentStarController::SetNoInternet() {
    TournamentStarPanel->SetEnabled(true);
    DestinationStarObject->sprite = NoWifiSprite;
    TournamentStarCountText->text = "!";
}

void TournamentStarController::ShowButton() {
    // It may still be out from a level that began while the tournament ran.
    if (!CurrentTournament().IsRunning()) return HideButton();
    // An earlier wait is dropped first, so that two do not slide the panel in.
    showing_.Stop();
    showing_ = Run(ShowWhenReady());
}

Sequence TournamentStarController::ShowWhenReady() {
    SetButtonAppearance();
    co_await Until([] { return CurrentTournament().Ready; });
    // The tournament may have ended during the wait, so it is checked again.
    if (CurrentTournament().IsRunning()) Slide(ShowPosition, 0);
}

void TournamentStarController::HideButton() {
    showing_.Stop();
    Slide(HidePosition, 1);
}

// Moves the panel and fades the level name the opposite way: alpha 0 with the panel in, 1 with it
// out. Earlier tweens are cancelled so that a quick show and hide do not pull against each other.
void TournamentStarController::Slide(Vec2 to, float levelNameAlpha) {
    nameFade_.Cancel();
    nameFade_ = FadeTo(LevelManager::instance->LevelNameText->node, levelNameAlpha, 0.35f);
    CancelTweens(TournamentStarPanel->node);
    MoveTo(TournamentStarPanel->node, to, 0.5f);
}

// A pooled star still has the alpha and scale of its last flight, so both are set anew. The caller
// must see that it goes back through ReturnObject.
Image& TournamentStarController::TakeStarAt(Vec2 position) {
    Image& star = GetObject();
    star.color.a = 1;
    star.node.SetScale(0.75f);
    star.node.SetWorldPosition(position);
    return star;
}

Sequence TournamentStarController::FlyIntoPanel(Vec2 from) {
    if (IsCutOff()) co_return;
    const Ref<Image> star = TakeStarAt(from);
    star->color.a = 0;
    co_await Seconds(0.35f);
    FadeTo(*star, 1, 0.35f);
    ScaleTo(star->node, 1, 0.35f);
    co_await Seconds(0.4f);

    Sounds().PlaySoundFx("tournament_gameplay_star_collect");
    const Vec2 icon = DestinationStarObject->node.WorldPosition();
    MoveAlong(star->node, {from, from - Vec2{300, 0}, icon - Vec2{200, 100}, icon}, 0.5f)
        .OnComplete([this, star] { ReturnObject(*star); });
    // Slightly less than the 0.5 s flight, so the shine starts just before the star lands.
    co_await Seconds(0.45f);

    FadeTo(*DestinationStarObjectShine, 1, 0.3f);
    Pulse(DestinationStarObject->node, 1.3f, 0.25f);
    // Reads the count again in the middle of the pulse, so a score changed by then shows up as the
    // star arrives.
    After(0.25f, [this] { SetButtonAppearance(); });
    co_await Seconds(0.6f);
    FadeTo(*DestinationStarObjectShine, 0, 0.7f);
}

Sequence TournamentStarController::AnimateTournamentStarLevelFinish_CR() {
    if (IsCutOff()) co_return HideButton();
    const int stars = CurrentTournament().ScoreInLevel;
    // At most ten stars fly, however many were won. With none the loop is skipped, which also
    // keeps the divisions by `stars` and `count` from being reached.
    const int count = std::min(stars, 10);
    const Vec2 start = DestinationStarObject->node.WorldPosition() + Vec2{0, 30};
    for (int sent = 1; sent <= count; ++sent) {
        Image& star = TakeStarAt(start);
        const Vec2 end = TournamentButtonController::instance->Button->WorldPosition();
        // Leaves sideways and arrives along the vertical. From (500, 200) to (100, 1000) the
        // middle points are (300, 200) and (100, 1400).
        const Bezier path{start, start - Vec2{std::abs(start.x - end.x) / 2, 0},
                          end + Vec2{0, std::abs(start.y - end.y) / 2}, end};
        ScaleTo(star.node, 1, 0.35f);
        MoveAlong(star.node, path, 0.5f).OnComplete([=, this, &star] {
            ReturnObject(star);
            LandInButton(sent, count, stars);
        });
        // Seven stars leave 0.15 s apart, ten 0.2 s apart, and with 40 won the ten that fly leave
        // 0.05 s apart. Up to nine, this wait and the 0.35 s after the loop make up the last
        // star's 0.5 s flight.
        co_await Seconds(stars <= 9 ? 0.15 : 2.0 / stars);
    }
    co_await Seconds(0.35f);
    HideButton();
}

void TournamentStarController::LandInButton(int landed, int count, int stars) {
    TournamentButtonController& button = *TournamentButtonController::instance;
    // Each landing takes off an equal share of the real count. With 40 stars and 10 flying, the
    // third landing leaves 40 * 7 / 10 = 28, and the tenth leaves 0.
    TournamentStarCountText->text =
        Markup(std::to_string(std::lrint(1.0 * stars * (count - landed) / count)));
    Sounds().PlaySoundFx("tournament_level_finish_star_collect");
    if (landed == 1) Pulse(*button.Button, 1.15f, 1);
    if (landed == count) button.SetButtonAppearanceForLevelEnd();
}

}  // namespace dizava
