#include "services/ad_types.hpp"

#include "platform/services.hpp"
#include "platform/settings.hpp"

namespace dizava {

AdManagerSettings AdManagerSettings::FromSettings() {
    const Settings& settings = Service<Settings>();
    const auto backfill = [&](const char* own, const char* sample) {
        return settings.Get(settings.GetBool("backfill_test_mode") ? sample : own);
    };
    return {.IsAdMobInterstitialBackFillUse = settings.GetBool("backfill_interstitials"),
            .IsAdMob2NdRewardedBackFillUse = settings.GetBool("backfill_second_rewarded"),
            .MaxBannerAdUnitId = settings.Get("mediation_banner_unit"),
            .MaxInterstitialAdUnitId = settings.Get("mediation_interstitial_unit"),
            .MaxRewardedAdUnitId = settings.Get("mediation_rewarded_unit"),
            .AdMobBannerAdUnitId = backfill("backfill_banner_unit", "sample_banner_unit"),
            .AdMobInterstitialAdUnitId = backfill("backfill_interstitial_unit", "sample_interstitial_unit"),
            .AdMobRewardedAdUnitId = backfill("backfill_rewarded_unit", "sample_rewarded_unit"),
            .AdMobRewardedAdUnitIdSecond = backfill("backfill_rewarded_unit_2", "sample_rewarded_unit")};
}

}  // namespace dizava
