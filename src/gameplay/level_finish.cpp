/*
 * Ends a level and runs the finish panel. GameOver decides and stores the outcome first, then
 * starts a sequence that clears the grid, presents the city, counts up the rewards and finally
 * opens the way on. The sequence reads the stored decision in end_, because progress has already
 * moved on by then. A section gift sends the last step to the gift box; otherwise the next button
 * and the online buttons appear.
 */
#include "base/text.hpp"
#include "competition/leaderboard_data_controller.hpp"
#include "competition/leaderboard_notification_controller.hpp"
#include "competition/tournament_button_controller.hpp"
#include "competition/tournament_controller.hpp"
#include "competition/tournament_star_controller.hpp"
#include "engine/button.hpp"
#include "engine/image.hpp"
#include "engine/layouts.hpp"
#include "engine/text.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/online_buttons.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/coin_flight.hpp"
#include "meta/dictionary_controller.hpp"
#include "meta/owed_coins.hpp"
#include "meta/rate_controller.hpp"
#include "meta/section_background.hpp"
#include "meta/section_gift_animator.hpp"
#include "meta/shop_controller.hpp"
#include "online/nakama_facebook_controller.hpp"
#include "online/nakama_session_manager.hpp"
#include "platform/preferences.hpp"
#include "services/adjust_event_manager.hpp"
#include "services/ads_controller.hpp"
#include "services/firebase_remote_config_controller.hpp"
#include "services/remote_config_controller.hpp"
#include "teams/team_menu_ui.hpp"

namespace dizava {
namespace {

Tween ScaleIn(Node& node, float seconds = 0.3f) {
    // Set at once, so the node stays invisible until the tween has begun to grow it.
    node.SetScale(0);
    return ScaleTo(node, 1, seconds).With(Ease::OutBack);
}

// The section's length is defined in two places, one of them used for the text on the slider. A
// change to only one stops the build here.
static_assert(RemoteConfigController::SectionLevelCount == levelsPerSection);

std::string SectionShare(int position) {
    return fmt::format("{}/{}", position, RemoteConfigController::SectionLevelCount);
}

/// The tournament and the team are asked about on each connection once enough levels are completed. The
/// level that completes enough asks at once, so that their buttons show in the session it is played in.
void AskAboutFeaturesOpenedNow() {
    if (!Online().IsConnected()) return;  // the connection will ask
    const int completed = Progress().highestPuzzleIndex();
    if (completed == TournamentController::startLevel)
        TournamentController::instance->CheckAndSetTournamentStatus();
    if (completed == Teams().TeamStartLevel) Teams().CheckGroupStartUp();
}

}  // namespace

// Gathers the state for the rules and changes nothing. It has to be called before progress
// advances, since it compares this level's index with the current and the completed ones.
LevelEnd LevelManager::DecideEnd() const {
    const GameDataController& progress = Progress();
    return DecideLevelEnd({.levelIndex = progress.getPuzzleIndex(level),
                           .current = progress.currentPuzzleIndex(),
                           .completed = progress.highestPuzzleIndex(),
                           .recentlyStarted = progress.recentlyStartedPuzzle,
                           .levelCount = progress.LevelCount(),
                           .extraWords = static_cast<int>(foundExtraWords.size()),
                           .giftMode = isgiftmodeonforthislevel});
}

// Everything that the level's end changes is stored here, in one write; the finish panel only shows it.
void LevelManager::GameOver() {
    // The phase changes a few lines below, so a second call for the same level stops here and
    // cannot count the points or coins twice.
    if (!IsPlaying()) return;
    if (extraWordsOpen_) HideExtraWordsPanel();
    // A crash must not find the level's words cleared and the level not yet counted.
    const PreferenceBatch levelEnd;
    phase_ = Phase::Finishing;
    co.Stop();
    end_ = DecideEnd();
    GameDataController& progress = Progress();
    // The index counts from 0 and the reported level from 1. It is read here because Advance
    // changes it further down.
    Service<Analytics>().LevelComplete(progress.currentPuzzleIndex() + 1);
    SendAdjustEvent(progress.currentPuzzleIndex() + 1);
    DisableGamePlayButtons(false);
    progress.ResetPuzzleState();
    TournamentController::instance->HandleTournamentStuff();
    LeaderboardDataController::instance->SaveMontlyScore(LevelPoint);
    // Added in 64 bits, so that a total near the limit of int does not overflow in the sum.
    progress.setScore(int64_t{progress.score()} + LevelPoint);
    // Comes after both the monthly score and the total have been updated, so that the new values
    // are the ones in place.
    LeaderboardDataController::instance->PostScores();
    // The coins for extra words are only recorded as owed here. UpdateCreditWithFoundWords pays
    // them later, when it shows them.
    owedCoins_->Owe(end_.extraWordCoins);
    if (end_.sectionGift) SectionGiftAnimator::instance->OweGift();
    progress.Advance(end_.advance);
    // Reads the number of completed levels, so it has to follow Advance.
    if (end_.firstCompletion) AskAboutFeaturesOpenedNow();
    RunInLevel(OpenFinishLevel());
    OnLevelCompleted();
}

Sequence LevelManager::OpenFinishLevel() {
    GameDataController& progress = Progress();
    const bool firstCompletion = end_.firstCompletion;
    InitFinishPanel();
    ScreenManager().SetBaseScreen(Screens::LevelFinishPanel);
    HideButtons();
    DictionaryController::instance->HideDictionaryButton();
    ScaleIn(*SettingsButtonOnFinish);
    // A replay earns no first-completion reward, so its bag button goes now; otherwise the button
    // stays as the place from which the coins fly.
    if (!firstCompletion) {
        HideButton(WordBagButton->node);
        // A replay counts its points up nowhere, so the panel shows the new total at once.
        ScoreText->text = Markup(FormatN0(progress.score()));
    }
    co_await Seconds(1.2f);

    Sounds().PlaySoundFx("finishpuzzle");
    HideControlsPanel();
    // The fall has to finish before clearGrid hands the cells back to the pool and switches the
    // layout on again.
    co_await clearGridAnimate();
    clearGrid();
    if (progress.highestPuzzleIndex() >= FirebaseRemoteConfigController::InterstitialStartLevel()) {
        AdsController::ShowInterstitialAds([](bool shown) {
            if (shown) RemoteConfigController::AddFirebaseEvent("ce_interstitial_onNext");
        });
    }
    co_await PresentCity();

    // Reset here because an earlier level may have left it true. RewardFirstCompletion sets it
    // from the stored decision, and the steps below choose between the gift box and the next
    // button by it.
    ReturnWithSectionCompletionGift = false;
    if (firstCompletion) {
        co_await RewardFirstCompletion();
    } else {
        co_await Seconds(0.25f);
    }
    if (ReturnWithSectionCompletionGift) co_await Seconds(0.25f);
    OpenWayOn();
    if (ReturnWithSectionCompletionGift) {
        SectionGiftAnimator::instance->AnimateBox();
    } else {
        RunInLevel(ScaleUpNextButton());
    }
    co_await Seconds(0.35f);

    // Progress has already advanced, so this tests the level that comes next: the promotion slides
    // in for every other index, the even ones.
    if (progress.currentPuzzleIndex() % 2 == 0 && FirebaseRemoteConfigController::IsCrossPromoEndEnabled()) {
        MoveXTo(*CrossPromoOnFinishScreen, promotionShownX, 0.35f).With(Ease::OutBack);
    }
    if (progress.isTimeToOpenRatePanel()) RateController::instance->OpenRatePanel();
}

Sequence LevelManager::PresentCity() {
    FinishLevelPanelUpplerlevel->text = Markup(level.puzzleUpperDisplay);
    FinishLevelEpisodeText->text = Markup(ToTitleCase(ToLower(level.puzzleName)));
    background->SetTint(Color::Grey(132 / 255.f));
    FinishLevelPanel->SetActive(true);
    co_await Seconds(0.5f);

    Sounds().PlaySoundFx("swap");
    ScaleIn(FinishLevelPanelUpplerlevel->node);
    co_await Seconds(0.125f);
    ScaleIn(FinishLevelEpisodeText->node);
    co_await Seconds(0.25f);
    Sounds().PlaySoundFx("swap");
    ScaleIn(*World);
    co_await Seconds(0.25f);

    const int count = Buildings->ChildCount();
    for (int k = 0; k < count; ++k) {
        Node& building = Buildings->Child(k);
        // From the right to the left, with the city's emblem, number 0, in the middle.
        const int fromMiddle = k - count / 2;
        // Gives odd numbers to the left half and even ones to the right. With five buildings, k
        // from 0 to 4 gives 3, 1, 0, 2, 4.
        const int number = 2 * std::abs(fromMiddle) - (fromMiddle < 0 ? 1 : 0);
        building.Get<Image>()->sprite =
            Sprite::Optional(fmt::format("Buildings/{}/{}", level.puzzleUpperLevel, number));
        // Unlike ScaleIn, this sets no starting scale, so the buildings have to be scaled down
        // before this point for their growth to be seen.
        ScaleTo(building, 1, 0.3f).With(Ease::OutBounce).Delay(0.05f * k);
    }
    // Waits for the last building: with five of them it starts at 0.2 seconds and ends at 0.5, and
    // the plane leaves at 0.55.
    levelScope_->After(0.3f + 0.05f * count, [this] { FlyPlane(); });
    levelScope_->Every(5, 5, [this] { FlyPlane(); });
}

Sequence LevelManager::RewardFirstCompletion() {
    // The position already includes this level, so the slider starts one lower and fills by one
    // step. At position 3 the text goes from 2 to 3 and the bar from 2.0 to 3.0.
    const int position = end_.sectionPosition;
    FinishPuzzleSliderText->text = Markup(SectionShare(position - 1));
    FinishPuzzleSlider->SetValue(position - 1.f);
    Sounds().PlaySoundFx("swap");
    ScaleIn(FinishPuzzleSlider->node);
    co_await Seconds(0.25f);

    TournamentButtonController::instance->ShowButton();
    co_await Seconds(0.5f);
    if (CurrentTournament().IsRunning()) {
        co_await TournamentStarController::instance->AnimateTournamentStarLevelFinish_CR();
    } else {
        TournamentStarController::instance->HideButton();
    }
    co_await UpdateScore();

    StartAnimateScores();
    Sounds().PlaySoundFx("processbar");
    TweenValue(FinishPuzzleSlider->node, position - 1.f, position, 0.3f,
               [this](float value) { FinishPuzzleSlider->SetValue(value); });
    FinishPuzzleSliderText->text = Markup(SectionShare(position));
    co_await Seconds(0.5f);

    if (!foundExtraWords.empty()) co_await UpdateCreditWithFoundWords();
    // Set last, after the rewards have been shown, for OpenFinishLevel to act on.
    ReturnWithSectionCompletionGift = end_.sectionGift;
}

Sequence LevelManager::UpdateScore() {
    ScoreTextMonthly->text = Markup(FormatN0(LeaderboardDataController::instance->MontlyScore));
    Sounds().PlayIncreasePoint(0.5f);
    NakamaFacebookController::instance->HandlePlayerData();
    // The stored score already contains this level's points, so the count starts below it. A score
    // of 1200 with a gain of 200 shows 1000 at first, 1100 halfway and 1200 at the end.
    Tween(ScoreText->node, 0.5f, [this, score = Progress().score(), gain = LevelPoint](float t) {
        ScoreText->text = Markup(FormatN0(score - gain * (1.0 - t)));
    });
    co_await Seconds(0.5f);
}

// Needs at least one extra word, as the number of coins shown is a divisor below;
// RewardFirstCompletion checks this before the call.
Sequence LevelManager::UpdateCreditWithFoundWords() {
    const auto earned = static_cast<int>(foundExtraWords.size());
    // All coins are paid before the first one flies, so the flights only show the credit. The
    // amount before the payment is therefore worked out by subtraction.
    owedCoins_->PayAll();
    const double before = Progress().credit() - earned;
    // No more than seven coins fly, and each then stands for several. Ten earned coins give seven
    // flights, 0.2 seconds apart, worth about 1.43 each, so the third landing shows the old credit
    // plus 4.
    const int shown = std::min(earned, 7);
    const float interval = earned <= 6 ? 0.15f : 2.f / earned;
    const double worth = static_cast<double>(earned) / shown;
    Sounds().PlaySoundFx("coinfirst");
    LogCoinGrant(before, earned, worth, interval, shown);
    Sounds().PlayIncreaseCoin();

    for (int launched = 1; launched <= shown; ++launched) {
        if (launched > 1) co_await Seconds(interval);
        Node& coin = TrackFlight(SpawnCoin(WordBagButton->node.WorldPosition()));
        MoveAlong(coin, CurveToCoinCounter(coin.WorldPosition()), 0.5f).OnComplete([=, this, &coin] {
            DestroyAfter(coin, 0.3f);
            ShopController::instance->UpdateShopWithCurrentCredit(
                static_cast<int>(before + worth * launched));
            // The closing steps belong to the last coin alone; the earlier ones only raise the
            // counter.
            if (launched < shown) return;
            WordBagText().text = "";
            Progress().SaveCredit();
            Sounds().StopIncreaseCoin();
        });
    }
    co_await Seconds(0.35f);
    HideButton(WordBagButton->node);
}

/// From here on the player may leave the finish panel.
void LevelManager::OpenWayOn() {
    // ShowNakamaButtons tests for this phase, so a call made before this point has no effect.
    phase_ = Phase::Finished;
    for (const Ref<Node>& control : finishControls) ScaleIn(*control);
}

Sequence LevelManager::ScaleUpNextButton() {
    Sounds().PlaySoundFx("swap");
    // The slow swelling starts only when the first growth is complete, since both change the
    // button's scale.
    ScaleIn(*nextButton, 0.35f).OnComplete([this] {
        ScaleTo(*nextButton, 1.15f, 1.35f).With(Ease::InExpo).PingPong();
    });
    co_await Seconds(0.3f);
    nextButton->Require("PS").SetActive(true);
    Sounds().PlaySoundFx("next2");
    ScreenManager().backButtonDisabled = false;
    ShowNakamaButtons();
    // The leaderboard notice needs at least three completed levels and gives way to a running
    // tournament.
    if (Progress().highestPuzzleIndex() <= 2 || CurrentTournament().IsRunning()) co_return;
    LogInfo("leaderboar show cagrildi");
    leaderboardNotificationController->Show();
}

void LevelManager::ShowNakamaButtons() {
    if (phase_ == Phase::Finished) RunInLevel(SlideInOnlineButtons());
}

Sequence LevelManager::SlideInOnlineButtons() {
    // The phase is checked by the caller, while the number of completed levels is checked here:
    // with fewer than two, neither the buttons nor the tutorial appear.
    co_await NextFrame();
    if (Progress().highestPuzzleIndex() < 2) co_return;
    ShowOnlineButtons(!ReturnWithSectionCompletionGift);
    co_await Seconds(0.4f);
    co_await ScreenManager().OfferLeaderboardTutorial();
}

void LevelManager::OnCityFinishWatch2XButtonClicked() {
    SectionGiftAnimator::instance->WatchForDouble();
    LogEvent("ce_rewarded_section_end_double");
}

}  // namespace dizava
