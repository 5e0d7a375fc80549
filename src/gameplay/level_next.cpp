/*
 * Leads from the finish panel to the next level, or to the game-over panel after the last one.
 * Next leaves the finished level and starts GoOn, which shows what the level's end had decided to
 * celebrate and then starts the new level.
 */
#include "engine/text.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/level_rules.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/passport_controller.hpp"
#include "meta/section_gift_animator.hpp"
#include "platform/preferences.hpp"
#include "services/ads_controller.hpp"

namespace dizava {

void LevelManager::OnClickBackButton() {
    if (!ReturnWithSectionCompletionGift) return Next();
    ScreenManager().backButtonDisabled = true;
    SectionGiftAnimator::instance->OnClickCollectButton();
}

void LevelManager::Next() {
    if (phase_ != Phase::Finished) return;
    LeaveLevel();
    // Run is used instead of RunInLevel because this sequence has to outlive the level that was
    // just left.
    Run(GoOn());
}

Sequence LevelManager::GoOn() {
    co_await NextFrame();
    Sounds().PlayButtonClick();
    CloseFinishLevel();

    GameDataController& progress = Progress();
    const int completed = progress.highestPuzzleIndex();
    const Milestone milestone = end_.milestone;
    // A copy, because `level` is overwritten with the next puzzle before the city is stamped.
    const std::string finishedCity = level.puzzleUpperLevel;
    if (milestone == Milestone::EndOfGame) {
        co_await PassportController::instance->AnimateFast(finishedCity);
        co_await Seconds(0.5f);
        PassportController::instance->OpenGameOverPanel();
        // While this stays -1, MilestoneReached cannot report the end of the game, as that needs
        // the index of the last level.
        progress.recentlyStartedPuzzle = -1;
        co_return;
    }

    level = progress.getCurrentPuzzle();
    ShowLevelScenery();
    AdsController::ShowBanner();
    if (milestone == Milestone::City) {
        LogInfo("stamped city {}", finishedCity);
        co_await PassportController::instance->AnimateFast(finishedCity);
        co_await ShowSectionTitle(0.3f);
    } else if (milestone == Milestone::Section) {
        co_await ShowSectionTitle(0.2f);
        LogInfo("alt menu ac");
    }

    StartLevel(std::nullopt);
    if (completed == 1) ScreenManager().OpenSecondLevelInformPanel();
    // Opens at 16 completed levels or more, and the stored 1 keeps it from opening again.
    if (completed > 15 && Prefs().GetInt("CountToLevelDown") == 0) {
        Prefs().SetInt("CountToLevelDown", 1);
        ScreenManager().OpenExtraWordsForLeaderboardInfoPanel();
    }
}

Sequence LevelManager::ShowSectionTitle(float delay) {
    sectionText->text = Markup(level.puzzleUpperDisplay + "\n" + level.puzzleName);
    co_await Seconds(delay);
    ScaleTo(sectionText->node, 1, 0.5f).With(Ease::OutBack);
    // The title starts to shrink at 1.75 s, but the wait below ends at 0.75 s, so it stays for
    // about a second over the level that GoOn starts meanwhile.
    ScaleTo(sectionText->node, 0, 0.05f).Delay(0.5f + 1.25f);
    co_await Seconds(0.75f);
}

}  // namespace dizava
