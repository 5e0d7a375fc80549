/*
 * Plays the season scenes of the crown panel. Show works out whether a season is past, running or
 * to come, resets the scene through Init, and then either fills it in at once or starts a timed
 * sequence. For the running season PlayCurrent swings the pointer, brings up the letter and
 * canvas, awaits the subclass's BuildScenery and brings in the crown last. SetScenery jumps to a
 * finished or empty state, while BuildScenery animates from the empty one. Many tweens are started
 * without being awaited and are paced by separate waits, so a changed duration usually needs its
 * wait changed too.
 */
#include "competition/tournament_season.hpp"

#include "competition/crown_sprite_holder.hpp"
#include "competition/tournament_season_controller.hpp"

namespace dizava {
namespace {

// Walks the tree below the node; a child named "Rays" is passed over together with everything
// under it.
void CancelAllTweens(const Node& node) {
    CancelTweens(node);
    for (const Node* child : node.Children()) {
        if (child->name != "Rays") CancelAllTweens(*child);  // those turn for as long as they show
    }
}

}  // namespace

int TournamentSeason::CalculateCrownIndex(int crownPoint) {
    return CrownIndexOf(crownPoint);
}

// Puts the scene back to its start state, for both Show and Hide. Sequences stop first because one
// still going could start new tweens after the cancelling, and tweens are cancelled before the
// values are set because they would overwrite them.
void TournamentSeason::Init() {
    StopAllSequences();
    CancelAllTweens(node);
    CanvasGroup->alpha = 0.5f;
    SetScenery(false);
    CrownPanel->SetScale(0);
    Letter->color.a = 1;
    Letter->node.SetScale(0.7f);
    // PlayCurrent turns the pointer by relative angles, so it comes to rest at the right place
    // only from zero.
    PointerImage->node.rotation = {};
    PointerImage->color = PointerDefaultColor;
    SetCrown();
}

void TournamentSeason::SetStatus() {
    using enum TournamentSeasonStatus;
    const int running = Seasons().seasonIndex;
    // With season 2 running, seasons 0 and 1 are Past, 2 is Current and 3 is Future.
    status = SeasonIndex == running ? Current : SeasonIndex < running ? Past : Future;
}

void TournamentSeason::SetCrown() {
    const int points = Seasons().PointsIn(SeasonIndex);
    LogInfo("{} icin {}", node.name, CalculateCrownIndex(points));
    CrownImage->sprite =
        CrownSpriteHolder::CrownIn(CrownSpriteHolder::instance->seasonCrownSprites, SeasonIndex, points);
    // Without a sprite for these points the crown panel and both Parilti nodes are switched off.
    // Show hides the two again for a past season, so that has to come after Init.
    for (const Ref<Node>& part : {CrownPanel, Parilti, Parilti2}) part->SetActive(bool(CrownImage->sprite));
}

void TournamentSeason::Show() {
    SetStatus();
    Init();
    if (status == TournamentSeasonStatus::Past) {
        SetScenery(true);
        Parilti->SetActive(false);
        Parilti2->SetActive(false);
        CrownPanel->SetScale(1);
    }
    // A past or future scene keeps the half alpha that Init gave its canvas, and its letter dims
    // as well.
    Run(status == TournamentSeasonStatus::Current ? PlayCurrent() : DimLetter());
}

Sequence TournamentSeason::DimLetter() {
    co_await Seconds(1.45f);
    FadeTo(*Letter, 0.5f, 1);
}

Sequence TournamentSeason::PlayCurrent() {
    co_await Seconds(0.5f);
    // The two turns add up to PointerAngle + 360, a full round that ends on PointerAngle. For 90
    // the pointer goes to 510, then swings back to 450, which is 90 again. Together they take 0.7
    // s, the length of the wait below.
    RotateBy(PointerImage->node, {.z = PointerAngle + 420.f}, 0.4f).OnComplete([this] {
        RotateBy(PointerImage->node, {.z = -60}, 0.3f).With(Ease::OutBack);
    });
    co_await Seconds(0.7f);
    ColorTo(*PointerImage, PointerColor, 0.35f);
    co_await Seconds(0.25f);
    co_await ScaleTo(Letter->node, 1, 0.25f);
    co_await FadeTo(*CanvasGroup, 1, 0.25f);
    co_await BuildScenery();
    co_await Seconds(1);
    ScaleTo(*CrownPanel, 1, 0.35f).With(Ease::OutBack);
}

void TournamentSeason::MakeAlphaAndScale0(Image& image) {
    image.color.a = 0;
    image.node.SetScale(0);
}

void TournamentSeason::MakeAlphaAndScale1(Image& image) {
    image.color.a = 1;
    image.node.SetScale(1);
}

void TournamentSeason::SetShown(const Images& images, bool shown) {
    for (const Ref<Image>& image : images) shown ? MakeAlphaAndScale1(*image) : MakeAlphaAndScale0(*image);
}

// Both tweens end together: with time 0.2 and delay 0.1 the fade runs from 0 to 0.3 s and the
// scaling from 0.1 to 0.3 s. The call returns at once.
void TournamentSeason::FadeInAndScale(Image& image, float time, float delay, Ease ease) {
    FadeTo(image, 1, time + delay);
    ScaleTo(image.node, 1, time).Delay(delay).With(ease);
}

// Starts the tweens and returns without waiting. Five images begin at 0.05, 0.15, 0.25, 0.35 and
// 0.45 s, so the last is done at 0.65 s. An index outside `images` throws.
void TournamentSeason::PopInTurn(const Images& images, std::initializer_list<int> order, Ease ease) {
    float delay = 0.05f;
    for (const int index : order) {
        FadeInAndScale(*images.at(index), 0.2f, delay, ease);
        delay += 0.1f;
    }
}

Sequence TournamentSeasonNorth::BuildScenery() {
    PopInTurn(Mountains, {3, 0, 4, 2, 1});
    // Shorter than the 0.65 s that five mountains take; the rest plays during the one-second wait
    // that follows in PlayCurrent.
    co_await Seconds(0.35f);
}

void TournamentSeasonEast::SetScenery(bool complete) {
    for (const Ref<Image>& ivy : {ivy1, ivy2, ivy3, ivy4}) ivy->node.scale.y = complete ? 1 : 0;
    for (const Images& images : {ivy1Flovers, ivy2Flovers, ivy3Flovers, ivy4Flovers, Trees})
        SetShown(images, complete);
}

Sequence TournamentSeasonEast::BuildScenery() {
    ScaleYTo(ivy2->node, 1, 0.3f);
    ScaleYTo(ivy3->node, 1, 0.3f);
    FadeInAndScale(*ivy2Flovers[0], 0.2f, 0.1f, Ease::Linear);
    FadeInAndScale(*ivy3Flovers[0], 0.2f, 0.1f, Ease::Linear);
    FadeInAndScale(*ivy3Flovers[1], 0.2f, 0.2f, Ease::Linear);
    co_await Seconds(0.35f);

    ScaleYTo(ivy1->node, 1, 0.3f);
    ScaleYTo(ivy4->node, 1, 0.3f);
    PopInTurn(ivy1Flovers, {0, 1, 2}, Ease::Linear);
    FadeInAndScale(*ivy4Flovers[0], 0.2f, 0.075f, Ease::Linear);
    co_await Seconds(0.35f);

    FadeInAndScale(*Trees[0], 0.25f, 0.3f);
    FadeInAndScale(*Trees[1], 0.25f, 0.6f);
}

void TournamentSeasonSouth::SetScenery(bool complete) {
    for (const Images& images : {rocks, cactuses, Images{skull}}) SetShown(images, complete);
    // A hop that was cancelled halfway would leave the skull raised and tilted, so both are put
    // back here.
    skull->node.anchoredPosition = skulposition;
    skull->node.rotation = {};
}

Sequence TournamentSeasonSouth::BuildScenery() {
    PopInTurn(rocks, {1, 0, 2});
    co_await Seconds(0.35f);
    PopInTurn(cactuses, {2, 1, 3, 0}, Ease::Linear);
    co_await Seconds(0.35f);
    FadeInAndScale(*skull, 0.2f, 0.25f);
    co_await Seconds(0.2f);

    // The hop begins 0.2 s after the skull was started, while it is still fading in. The move has
    // no tween back; the completion of the turn returns the skull to its place.
    MoveYTo(skull->node, skulposition.y + 15, 0.2f).With(Ease::OutExpo);
    RotateBy(skull->node, {.z = 20}, 0.2f).PingPong(1).OnComplete([this] {
        skull->node.anchoredPosition = skulposition;
    });
    co_await Seconds(0.2f);
}

void TournamentSeasonWest::SetScenery(bool complete) {
    SetShown(trees, complete);
    MakeAlphaAndScale0(*castle);
    rocks->fillAmount = leaves->color.a = complete ? 1 : 0;
}

Sequence TournamentSeasonWest::BuildScenery() {
    co_await Tween(rocks->node, 0.3f, [this](float t) { rocks->fillAmount = t; });
    FadeInAndScale(*castle, 0.2f, 0.05f);
    co_await Seconds(0.35f);
    PopInTurn(trees, {1, 0, 2});
    co_await Seconds(0.35f);
    FadeTo(*leaves, 1, 0.35f);
}

}  // namespace dizava
