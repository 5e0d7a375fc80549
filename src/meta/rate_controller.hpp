#pragma once

#include <array>

#include "gameplay/screens.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Image;

/// The rate-us panel, and the other ways out of the game: mail, sharing and store pages.
class RateController final : public SingletonBehaviour<RateController> {
public:
    /// Screenshots go straight to this application when it is installed.
    static constexpr const char* messenger = "com.whatsapp";

    Wired<Ref<Node>> RatePanel{"RatePanel"};
    Color grayStar, yellowStar;
    std::array<Ref<Image>, 5> stars;
    /// Buttons that a shared screenshot leaves out; the screens that have them add them here.
    Wired<std::vector<Ref<Node>>> hiddenInScreenshots{"hiddenInScreenshots"};

    void OpenRatePanel();
    void CloseRatePanel();
    void ClickStarButton(int rate);
    void Send();

    void SendMail();
    void shareMessage();
    void TakeSSandShare();
    void GotoStoreForLevelButton();

private:
    void GotoStore();
    Sequence PrepareReview();
    Sequence LaunchReview(std::string ticket);
    void SaveScreenshot(const std::string& file);
    Sequence ShareScreenshot();

    int Rate = 0;
    std::optional<std::string> _playReviewInfo;
    SavedScreen PreScreen;
};

}  // namespace dizava
