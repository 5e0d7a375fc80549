#pragma once

#include "progress/singletons.hpp"

namespace dizava {

enum class RewardedVideoSource;

/// The density that the canvas stands for, in units to the inch.
inline constexpr float canvasDpi = 280;

/// 75 density-independent units.
constexpr float BannerHeight(float dpi) {
    return dpi / 160 * 75;
}

/// What the screens call for adverts. It pays for watched videos and keeps the main panels above the banner.
class AdsController final : public Component {
public:
    static inline Ref<AdsController> instance;

    /// The bottom anchor of GamePanel is where the banner's room begins.
    Wired<Ref<Node>> NakamaButtonPanel{"NakamaButtonPanel"};
    Wired<Ref<Node>> GamePanel{"GamePanel"};

    static void ShowBanner();
    static void HideBanner();
    /// The callback is told whether an interstitial was shown and has closed.
    static void ShowInterstitialAds(std::function<void(bool)> interstitialCallback);
    /// A video that is watched to its end pays by ShopController::rewardedVideoSource as it was when the
    /// video was asked for, since its reward may come once another video has been asked for, or the scene has
    /// gone.
    static void ShowRewarded();
    static bool AvailableRewardedAd();

    void RewardUser(RewardedVideoSource source);
    void AdjustLayoutForBanner();

    void Awake() override;
    void Start() override { Run(ShowAndAdjustBannerFirst()); }

private:
    Sequence ShowAndAdjustBannerFirst();
};

}  // namespace dizava
