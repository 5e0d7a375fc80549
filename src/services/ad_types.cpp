/*
 * Gathers the ad units and backfill switches from the settings into one value, with test mode
 * deciding which settings the backfill units come from.
 */
#include "services/ad_types.hpp"

#include "platform/services.hpp"
#include "platform/settings.hpp"

namespace dizava {

AdManagerSettings AdManagerSettings::FromSettings() {
    const Settings& settings = Service<Settings>();
    const bool _isAdMobTestModeActive = settings.GetBool("backfill_test_mode");
    // Both arguments are names of settings, not units. With test mode on, the banner is looked up
    // under "sample_banner_unit" instead of "backfill_banner_unit"; the mediation units are not
    // affected.
    const auto backfill = [&](const char* own, const char* sample) {
        return settings.Get(_isAdMobTestModeActive ? sample : own);
    };
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new field goes at the matching place.
    return {.IsAdMobInterstitialBackFillUse = settings.GetBool("backfill_interstitials"),
            .IsAdMob2NdRewardedBackFillUse = settings.GetBool("backfill_second_rewarded"),
            .MaxBannerAdUnitId = settings.Get("mediation_banner_unit"),
            .MaxInterstitialAdUnitId = settings.Get("mediation_interstitial_unit"),
            .MaxRewardedAdUnitId = settings.Get("mediation_rewarded_unit"),
            .AdMobBannerAdUnitId = backfill("backfill_banner_unit", AdMobBannerAdTestID),
            .AdMobInterstitialAdUnitId = backfill("backfill_interstitial_unit", AdMobInterstitialAdTestID),
            .AdMobRewardedAdUnitId = backfill("backfill_rewarded_unit", AdMobRewardedAdTestID),
            .AdMobRewardedAdUnitIdSecond = backfill("backfill_rewarded_unit_2", AdMobRewardedAdTestID)};
}

}  // namespace dizava
