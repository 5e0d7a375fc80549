/*
 * Shows a banner once the data controller has the rank change ready. Show resets the node to scale
 * 0 and starts a sequence that waits for the flag, dresses the banner for a gain or a loss and
 * scales it up.
 */
#include "competition/leaderboard_notification_controller.hpp"

#include "competition/leaderboard_data_controller.hpp"
#include "engine/image.hpp"
#include "engine/text.hpp"
#include "engine/tween.hpp"

namespace dizava {

void LeaderboardNotificationController::Init() {
    NotiText->text = "";
    PS->SetActive(false);
    node.SetScale(0);
}

void LeaderboardNotificationController::Show() {
    Init();
    Run(ShowWhenReady());
}

Sequence LeaderboardNotificationController::ShowWhenReady() {
    const Ref<LeaderboardDataController> data = LeaderboardDataController::instance;
    co_await Until([data] { return data->LeaderboardRankDataReady; });
    // A progress of exactly 0 takes the negative look.
    const bool gain = data->Proggress > 0;
    BackgroundImage->color = gain ? positive : negative;
    arrow->rotation.z = gain ? 180 : 0;
    PS->SetActive(gain);
    NotiText->text = Markup(data->RankNotiText);
    ScaleTo(node, 1, 0.3f).With(Ease::OutQuint);
}

void LeaderboardNotificationController::Hide() {
    // Ends a wait still under way, so the banner cannot appear after hiding.
    StopAllSequences();
    LeaderboardDataController::instance->ResetSettings();
    CancelTweens(node);
}

}  // namespace dizava
