/*
 * Pays a collected tournament reward and then plays what the player sees of it. The click's
 * sequence waits for the season record, looks the reward up and hands it to Pay, which stores the
 * mark, points and coins together before the reward is shown. The points then move along the crown
 * track or, for a season at its cap, fly as tokens that turn into coins. AnimateNewCrown is a
 * sequence of its own that carries an earned crown to the profile button.
 */
#include "competition/tournament_reward_animation_controller.hpp"

#include "competition/crown_scroller.hpp"
#include "competition/crown_sprite_holder.hpp"
#include "competition/tournament_controller.hpp"
#include "competition/tournament_pop_ups.hpp"
#include "competition/tournament_season_controller.hpp"
#include "competition/tournament_ui_controller.hpp"
#include "engine/button.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/coin_flight.hpp"
#include "meta/owed_coins.hpp"
#include "meta/section_gift_animator.hpp"
#include "meta/shop_controller.hpp"
#include "platform/preferences.hpp"

namespace dizava {
namespace {

/// At the cap each token becomes as many coins as there are points, so there are as many tokens as a point's
/// price.
constexpr int tokenCount = coinsForACrownPointAtTheCap;
// Seconds to wait for the season record before the collection gives up with an error message.
constexpr double metadataPatience = 5;

/// Tokens set off one after the other, and take their target's size on the way.
Sequence FlyToken(Ref<Node> token, int number, Vec2 end, float size) {
    // Token 0 sets off after 0.3 seconds and token 9 after 0.75.
    co_await Seconds(0.3f + 0.05f * number);
    // Read after the wait, when the spawn motion is over and the token rests at its scattered
    // place.
    const Vec2 start = token->WorldPosition();
    ResizeTo(*token, {size, size}, 0.75f);
    co_await MoveAlong(*token, CurveFromBelow(start, end), 0.75f);
    Sounds().PlaySoundFx("coins");
    DestroyAfter(*token, 0.05f);
}

// Both inner points are the same peak, half a width to the left of the start and 100 units off. A
// cubic curve gets three quarters of the way there, so between ends of equal height it reaches 75
// units.
Bezier Hop(Vec2 from, Vec2 to, float width) {
    const Vec2 peak = from + Vec2{-width / 2, 100};
    return {from, peak, peak, to};
}

}  // namespace

void TournamentRewardAnimationController::Awake() {
    instance = this;
    // Must exist before Pay records converted coins in it.
    convertedCoins_ = node.Add<OwedCoins>();
}

Sequence TournamentRewardAnimationController::OnClickRewardButton() {
    // Points added to a record that has not been read would be lost, or overwrite the real ones.
    co_await Until([limit = GameTime() + metadataPatience] {
        return Seasons().playerMetadataIsReady || GameTime() > limit;
    });
    const std::optional<TournamentReward> reward =
        RewardOf(TournamentUIController::instance->basicTournamentListController.TournamentRewars(),
                 TournamentPopUps::instance->Rank);
    // The wait may have ended by its limit, so readiness is checked again. Without it nothing is
    // paid or marked, and the round can still be collected later.
    if (reward && Seasons().playerMetadataIsReady) {
        shield->SetActive(true);
        co_await Pay(*reward);
        shield->SetActive(false);
        co_await Seconds(2);
    } else {
        TournamentPopUps::instance->CloseRewardTournamentPanel();
        ScreenManager().ShowWarningPanel("Hata oluştu! Daha sonra tekrar deneyiniz.", false);
    }
    // Reached after success and failure alike, and releases the lock that the pop-up's click
    // handler set.
    ScreenManager().backButtonDisabled = false;
}

Sequence TournamentRewardAnimationController::Pay(TournamentReward reward) {
    CrownScroller& track = *TournamentUIController::instance->crownScroller;
    track.Init();  // the record may have come after the list opened
    // Worked out before SetCrownPoint below, because the payout depends on the season's points
    // without this reward.
    const TournamentPayout payout = DecideTournamentPayout(reward, Seasons().crownPoint);
    // Read before SaveCredit changes the balance; the coin display is given the earlier amount.
    const int creditBefore = Progress().credit();
    {
        // Lives for this block alone, and nothing inside it waits, so the writes are finished
        // before any animation begins.
        const PreferenceBatch together;  // a round that is marked as paid must have been paid in full
        TournamentController::instance->MarkRewardPaid();
        // Passes the points that the reward adds, not a new total.
        Seasons().SetCrownPoint(payout.crownPoints);
        // Recorded as owed here; AnimateSpawnedCrownPoints2 pays them out once the tokens are
        // about to appear.
        convertedCoins_->Owe(payout.convertedCoins);
        ShopController::instance->SaveCredit(payout.coins);
    }
    // From here on the reward is only shown.
    SectionGiftAnimator::instance->ShowCoinsArriving(payout.coins, creditBefore);
    // Runs beside the animation, which does not wait for the server: the stored mark already keeps
    // the round from being paid again.
    TournamentController::instance->RewardTournamentPlayer();
    co_await Seconds(payout.atCap ? 3 : 2);
    co_await (payout.atCap ? AnimateSpawnedCrownPoints2(payout.crownPoints)
                           : track.AnimateRewardPoints(payout.crownPoints));
}

Node& TournamentRewardAnimationController::SpawnToken() {
    const Vec2 origin = CrownPointPosition->WorldPosition();
    Node& token = CrownPointTemplate->Copy(*RootCanvas);
    token.SetWorldPosition(origin - Vec2{0, 40});
    // Each token starts 40 units off the origin and spreads to a random spot within 50 units of it
    // on both axes, so the tokens do not cover one another.
    MoveToWorld(token, origin + Vec2{Rng().Range(-50.f, 50.f), Rng().Range(-50.f, 50.f)}, 0.25f);
    return token;
}

Sequence TournamentRewardAnimationController::AnimateSpawnedCrownPoints() {
    co_await NextFrame();
    Sounds().PlaySoundFx("coinfirst");
    for (int k = 0; k < tokenCount; ++k) Run(FlyToMarker(SpawnToken(), k));
    co_await Seconds(0.25f);
    TournamentPopUps::instance->CloseRewardTournamentPanel();
    // The tokens fly on their own. The last one lands after 0.25 + 0.75 + 0.75 = 1.75 seconds,
    // within the 2.25 that this sequence waits.
    co_await Seconds(2);
}

Sequence TournamentRewardAnimationController::FlyToMarker(Ref<Node> token, int number) {
    co_await Seconds(0.25f);
    co_await FlyToken(token, number, CrownPointTransform->WorldPosition(), CrownPointTransform->Size().y);
}

Sequence TournamentRewardAnimationController::AnimateSpawnedCrownPoints2(int crownPoints) {
    co_await NextFrame();
    // Has to come before the credit is read, since the subtraction below counts on the converted
    // coins being in it.
    convertedCoins_->PayAll();
    // Steps the counter back to where it stood: with 7 points and a credit of 1000 it starts from
    // 930, and the ten tokens bring it to 937, 944 and so on up to 1000.
    const int before = Progress().credit() - crownPoints * tokenCount;
    SectionGiftAnimator::instance->LiftCoinButton(3.75f, false);
    for (int k = 0; k < tokenCount; ++k) Run(TurnIntoCoin(SpawnToken(), k, before + (k + 1) * crownPoints));
    co_await Seconds(0.5f);
    TournamentPopUps::instance->CloseRewardTournamentPanel();
    // With the half second above this makes 3.75, the time given to LiftCoinButton. The last token
    // lands after about 2.95 seconds, so the button is still raised for it.
    co_await Seconds(3.25f);
}

Sequence TournamentRewardAnimationController::TurnIntoCoin(Ref<Node> token, int number,
                                                           int counterOnArrival) {
    co_await RotateBy(*token, {.y = 90}, 0.35f).Delay(0.25f + 0.5f);
    // A quarter turn shows the token edge-on, which hides the change of picture; the second turn
    // brings it back as a coin.
    token->Get<Image>()->sprite = coinsprite;
    Sounds().PlaySoundFx("coinfirst");
    co_await RotateBy(*token, {.y = -90}, 0.35f);
    co_await FlyToken(token, number, CoinCounterPosition(),
                      ShopController::instance->ShopButton->node.Size().y);
    // Sets the counter to a fixed value instead of adding to it. Tokens land in the order of their
    // numbers, so it climbs.
    ShopController::instance->UpdateShopWithGivenCredit(counterOnArrival);
}

Sequence TournamentRewardAnimationController::AnimateNewCrown() {
    co_await NextFrame();
    const Ref<Image> earned =
        Seasons().RankPanelCrownScroller->crownController->GetFocusedCrown()->CrownImage;
    SpawnCrown->sprite = earned->sprite;
    SpawnCrown->color.a = 1;
    SpawnCrown->node.SetSize(earned->node.WorldBounds().Size());
    SpawnCrown->node.SetWorldPosition(earned->node.WorldPosition());
    // Hidden only after the flying crown has copied the picture, size and place of the one on the
    // track.
    TournamentUIController::instance->HideLeaderboardPanel();
    co_await Seconds(0.75f);

    ResizeTo(SpawnCrown->node, ProfileCrownImage->node.Size(), 0.75f);
    // Stops 317 units beside the profile crown, which leaves room for the hop in
    // ReplaceProfileCrown.
    MoveToWorld(SpawnCrown->node, ProfileCrownImage->node.WorldPosition() + Vec2{317, 0}, 0.75f);
    co_await Seconds(0.375f);
    // Half of the 0.75 second flight has passed, so the crown changes to its profile picture on
    // the way.
    SpawnCrown->sprite = CrownSpriteHolder::CrownIn(CrownSpriteHolder::instance->profileCrownSprites,
                                                    Seasons().seasonIndex, Seasons().crownPoint);
    // Brings the wait to 0.95 seconds, past the end of the flight, so the hop starts from a crown
    // at rest.
    co_await Seconds(0.575f);
    ReplaceProfileCrown();
    co_await Seconds(0.2f);

    ProfileCrownImagePS->SetWorldPosition(ProfileCrownImage->node.WorldPosition());
    ProfileCrownImagePS->SetActive(true);
    Sounds().PlaySoundFx("leveluptournament");
    co_await Seconds(2);
    TournamentUIController::instance->CloseLeaderboardPanel();
    ProfileCrownImagePS->SetActive(false);
}

/// The new crown hops on, and knocks the old one off.
void TournamentRewardAnimationController::ReplaceProfileCrown() {
    const Vec2 place = ProfileCrownImage->node.WorldPosition();
    const float width = ProfileCrownImage->node.Size().x;
    // A copy plays the fall, which frees the real image to take the new picture at once; the copy
    // is destroyed when its motion ends.
    Node& old = ProfileCrownImage->node.Copy(*RootCanvas);
    old.SetWorldPosition(place);
    MoveAlong(old, Hop(place, {2 * place.x - width, place.y}, width), 0.25f).Delay(0.1f).OnComplete([&old] {
        old.Destroy();
    });

    // Kept transparent while it gets the new picture, or two new crowns would show during the hop.
    // On landing, the callback shows this one and hides the flying one together.
    ProfileCrownImage->color.a = 0;
    ProfileCrownImage->node.SetActive(true);
    ProfileCrownImage->sprite = SpawnCrown->sprite;
    MoveAlong(SpawnCrown->node, Hop(SpawnCrown->node.WorldPosition(), place, width), 0.25f)
        .OnComplete([this] {
            ProfileCrownImage->color.a = 1;
            SpawnCrown->color.a = 0;
        });
}

Sequence TournamentRewardAnimationController::AnimateCoinsGeneral_CR(int coinCount,
                                                                     bool CollectedCoinSavedFirst) {
    // Hands back the other animator's sequence directly, so this method is no coroutine and adds
    // no step of its own.
    return SectionGiftAnimator::instance->AnimateCoinsGeneral_CR(coinCount, CollectedCoinSavedFirst);
}

}  // namespace dizava
