/*
 * Runs the star rating panel and hands the player over to other applications: a review dialog, a
 * store page, mail or a share sheet. Opening the panel requests a review ticket in the background,
 * which GotoStore spends later if it has arrived. The store page is the fallback when there is no
 * ticket or its launch fails. Sharing a screenshot is a separate path that draws the frame without
 * certain buttons.
 */
#include "meta/rate_controller.hpp"

#include "engine/image.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/dialog_motion.hpp"
#include "meta/feedback_mail.hpp"
#include "meta/ui_effects.hpp"
#include "online/nakama_session_manager.hpp"
#include "platform/attribution.hpp"
#include "platform/device.hpp"
#include "platform/preferences.hpp"
#include "platform/review.hpp"
#include "platform/settings.hpp"
#include "platform/share.hpp"

namespace dizava {
namespace {

constexpr int fewestStarsForReview = 4;

void OpenStorePage(std::string_view packageSetting) {
    OpenLink("market://details?id=" + Service<Settings>().Get(packageSetting));
}

}  // namespace

void RateController::OpenRatePanel() {
    // Requested this early because the answer takes time; the panel does not wait for it.
    Run(PrepareReview());
    PreScreen.Enter(Screens::RatePanel);
    Sounds().PlaySoundFx("pop");
    OpenDialog(*RatePanel);
}

void RateController::CloseRatePanel() {
    PreScreen.Restore();
    Sounds().PlayButtonClick();
    CloseDialog(*RatePanel);
}

void RateController::ClickStarButton(int rate) {
    Sounds().PlayButtonClick();
    // Kept even when out of range, which is why Send checks it again. A rate of 3 colours stars 0
    // to 2 yellow and enlarges them, and returns 3 and 4 to gray and normal size.
    Rate = rate;
    if (rate < 1 || rate > std::ssize(stars)) return;
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->color = i < rate ? yellowStar : grayStar;
        // The chosen stars are larger too.
        ScaleTo(stars[i]->node, i < rate ? 1.2f : 1, 0.2f).With(Ease::OutBack);
    }
}

void RateController::Send() {
    // Set before the check, so pressing send without a star also counts as an answer, though the
    // panel then stays open.
    Prefs().SetInt("DontAskAgainRatePanel", 1);
    if (Rate < 1 || Rate > std::ssize(stars)) return;
    // Four or five stars lead on to the review; one to three just close the panel.
    if (Rate >= fewestStarsForReview) GotoStore();
    CloseRatePanel();
}

void RateController::GotoStore() {
    Sounds().PlayButtonClick();
    if (!_playReviewInfo) return OpenStorePage("package_id");
    // The exchange empties the ticket, so each is launched at most once and a later call without a
    // new one opens the store page.
    Run(LaunchReview(*std::exchange(_playReviewInfo, {})));
}

Sequence RateController::PrepareReview() {
    co_await NextFrame();
    try {
        _playReviewInfo = co_await Service<Review>().Request();
    } catch (const std::exception& error) {
        // A failed request is not shown to the player; GotoStore copes with having no ticket.
        LogWarning("PrepareReviewObject has error {}", error.what());
    }
}

Sequence RateController::LaunchReview(std::string ticket) {
    LogInfo("launchFlowOperationRoutine");
    try {
        co_await Service<Review>().Launch(ticket);
        LogInfo("finished");
    } catch (const std::exception& error) {
        LogWarning("review launch error: {}", error.what());
        OpenStorePage("package_id");
    }
}

void RateController::SendMail() {
    // Without an account the line is still sent, with nothing after its label.
    const std::string userId = Online().Account ? Online().Account->User.Id : "";
    const std::string adId = Service<Attribution>().DeviceIdentifier();
    OpenFeedbackMail({"Leaderboard ID: " + userId, "Ad ID: " + adId});
}

void RateController::shareMessage() {
    Service<Share>().Send({.subject = "SUBJECT", .text = Service<Settings>().Get("share_link")});
    CloseRatePanel();
    LogEvent("ce_general_share_click");
}

void RateController::TakeSSandShare() {
    Run(ShareScreenshot());
}

void RateController::SaveScreenshot(const std::string& file) {
    std::vector<Ref<Node>> hidden = hiddenInScreenshots;
    // Buttons that are already hidden are dropped from this copy of the list, or the second loop
    // would make them appear.
    std::erase_if(hidden, [](const Ref<Node>& button) { return !button || !button->IsActive(); });
    for (const Ref<Node>& button : hidden) button->SetActive(false);
    const DrawList frame = Engine::Current().Draw();
    // The frame is already drawn, so the buttons return before the file is written and a failed
    // save does not leave them hidden.
    for (const Ref<Node>& button : hidden) button->SetActive(true);
    Service<Display>().SaveScreenshot(frame, file);
}

Sequence RateController::ShareScreenshot() {
    co_await NextFrame();
    SharedContent content{.file = Service<Device>().CacheFolder() + "/Zidada_Tarvisa_Dizava.png"};
    try {
        SaveScreenshot(content.file);
    } catch (const std::exception& error) {
        LogError("The screenshot was not saved: {}", error.what());
        ScreenManager().ShowWarningPanel("Ekran görüntüsü kaydedilemedi.", false);
        co_return;
    }
    if (Service<Share>().IsInstalled(messenger)) {
        // The messenger gets the picture alone; subject and text go along when the target is left
        // open.
        content.target = messenger;
    } else {
        content.subject = "Zidada Tarvisa Dizava";
        content.text = "Eğlenceli ve bilgilendirici zidada oyunu";
    }
    // No event is logged when Send reports no target.
    if (const auto target = co_await Service<Share>().Send(content)) LogEvent("ce_shared_with_" + *target);
}

void RateController::GotoStoreForLevelButton() {
    Sounds().PlayButtonClick();
    OpenStorePage("sibling_package_id");
    LogEvent("ce_crosspromo_click_level");
}

}  // namespace dizava
