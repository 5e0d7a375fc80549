/*
 * Opens and closes the tournament's pop-ups through one shared pair of methods, and decides
 * whether a reward is offered. One saved screen serves all the panels, so each opening needs its
 * matching close before the next. An accepted offer is handed to
 * TournamentRewardAnimationController, which does the paying.
 */
#include "competition/tournament_pop_ups.hpp"

#include "competition/tournament_controller.hpp"
#include "competition/tournament_reward_animation_controller.hpp"
#include "competition/tournament_ui_controller.hpp"
#include "engine/button.hpp"
#include "engine/text.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/dialog_motion.hpp"

namespace dizava {
namespace {

constexpr float motionSeconds = 0.3f;

}  // namespace

void TournamentPopUps::OpenPanel(Node& panel, Screens screen) {
    currentScreen.Enter(screen);
    Sounds().PlaySoundFx("pop");
    OpenDialog(panel, {.seconds = motionSeconds, .opening = Ease::Linear});
}

void TournamentPopUps::ClosePanel(Node& panel) {
    currentScreen.Restore();
    Sounds().PlayButtonClick();
    CloseDialog(panel, motionSeconds);
}

void TournamentPopUps::OpenNoWifiPanel() {
    LogInfo("open no wifi panel");
    OpenPanel(*NoWifiPanel, Screens::NoWifiPanel);
}

void TournamentPopUps::OpenRewardTournamentPanel() {
    TournamentController& controller = *TournamentController::instance;
    // Still on offer although it was paid: the server has not heard yet.
    if (controller.IsRewardPaid()) return controller.RewardTournamentPlayer();
    // Kept in a field because the collection looks the reward up later, and a new reply may have
    // changed the tournament's rank by then.
    Rank = controller.tournament.Rank;
    const std::optional<TournamentReward> reward =
        RewardOf(TournamentUIController::instance->basicTournamentListController.TournamentRewars(), Rank);
    // One amount may be zero: no coins and 5 crown points still open the panel.
    if (!reward || (reward->coin == 0 && reward->crown == 0)) return;

    RankInfoText->text = Markup(fmt::format("Turnuvayı {}. olarak tamamladın.\nİşte ödülün!", Rank));
    RewardCoinAmountText->text = Markup(fmt::format("x{}", reward->coin));
    RewardCrownPointAmountText->text = Markup(fmt::format("x{}", reward->crown));
    // Enabled again for each offer, since collecting the last one switched it off.
    CollectButton->SetInteractable(true);
    OpenPanel(*RewardTournamentPanel, Screens::RewardTournamentPanel);
    Sounds().PlaySoundFx("isilti", 0.3f);
}

void TournamentPopUps::OnClickRewardButton() {
    // A second click ends here, so one offer starts one payout.
    if (!CollectButton->IsInteractable()) return;
    // Stays set until the animation controller's OnClickRewardButton reaches its end.
    ScreenManager().backButtonDisabled = true;
    CollectButton->SetInteractable(false);
    Run(TournamentRewardAnimationController::instance->OnClickRewardButton());
}

}  // namespace dizava
