/*
 * Builds the rating dialog and binds its buttons to a RateController that it adds to the scene.
 * The star images are stored in the controller, and a click hands it the number of the star,
 * counted from 1.
 */
#include "meta/rate_controller.hpp"
#include "scenes/frames.hpp"
#include "scenes/main_scene.hpp"

namespace dizava {
namespace {

void BuildStars(Node& body, RateController& rate) {
    rate.grayStar = theme::sand.Shaded(0.92f);
    rate.yellowStar = theme::gold;
    Node& tray = Card(body, "Stars", FromTop(350, 190)).node;
    for (int number = 1; number <= std::ssize(rate.stars); ++number) {
        // Star 3 stands in the middle: star 1 lands at 156 * (1 - 3) = -312 and star 4 at 156. The
        // row is centred for five stars, so another count needs another offset.
        Node& star = tray.AddChild(fmt::format("Star{}", number),
                                   At(anchor::center, {156.f * (number - 3), 0}, {150, 170}));
        rate.stars[number - 1] = AddImage(star, "Icon", Centered({120, 120}), "Icons/star", rate.grayStar);
        // The number is captured by value, because the loop variable changes and is gone by the
        // time of a click.
        star.Add<Button>().onClick.Add(rate, [&rate, number] { rate.ClickStarButton(number); });
    }
}

}  // namespace

void BuildRatePanel(const MainScene& scene) {
    auto& rate = scene.AddController<RateController>("RateController");
    const DialogParts dialog = Dialog(scene.panels, "RatePanel", {.title = "BİZE PUAN VER", .height = 1110});
    rate.RatePanel = dialog.panel;
    dialog.close->onClick.Add(rate, &RateController::CloseRatePanel);

    AddImage(dialog.body, "Emblem", At(anchor::top, {0, -90}, {190, 190}), "Sprites/window_icon");
    Sparkles(dialog.body, "Sparkles", At(anchor::top, {0, -90}, {420, 160}), 5);
    AddText(dialog.body, "Question", FromTop(204, 124), "Oyunu beğendin mi?\nKaç yıldız verirsin?",
            {.size = 46});
    BuildStars(dialog.body, rate);
    TextButton(dialog.body, "SendButton", At(anchor::bottom, {0, 226}, {520, 140}), "GÖNDER")
        .onClick.Add(rate, &RateController::Send);
    // This button and the next are 400 wide and centred 212 off the middle, which leaves a gap of
    // 24 between them.
    TextButton(dialog.body, "MailButton", At(anchor::bottom, {-212, 58}, {400, 108}), "BİZE YAZ",
               {.color = theme::purple, .icon = "Icons/envelope"})
        .onClick.Add(rate, &RateController::SendMail);
    TextButton(dialog.body, "ShareButton", At(anchor::bottom, {212, 58}, {400, 108}), "PAYLAŞ",
               {.color = theme::blue, .icon = "Icons/share-network"})
        .onClick.Add(rate, &RateController::shareMessage);
}

}  // namespace dizava
