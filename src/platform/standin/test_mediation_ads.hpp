/*
 * Tracks readiness by format and not by unit, so two units of one format share a single loaded
 * advert, while the banner's state sits in the stage.
 */
#pragma once

#include "platform/mediation_ads.hpp"
#include "platform/standin/ad_stage.hpp"

namespace dizava {

/// Serves labelled test adverts, which earn nothing.
class TestMediationAds final : public MediationAds, public TestAdNetwork {
public:
    explicit TestMediationAds(AdStage& stage) : TestAdNetwork(stage, "Aracı ağ", "mediation_fill") {}

    void Start(const Configuration& configuration) override;
    void ShowMediationDebugger() override;
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string&) const override { return loaded_.contains(format); }
    void Show(AdFormat format, const std::string& unit) override;
    void CreateBanner(const std::string& unit, BannerPosition position, Color background) override;
    // Only the wanted flag changes, so a later Show brings the same banner back; DestroyBanner
    // resets the whole slot, and CreateBanner has to fill it again.
    void HideBanner(const std::string&) override { stage_.mediationBanner.wanted = false; }
    void DestroyBanner(const std::string&) override { stage_.mediationBanner = {}; }

    // Empty until Start is called, then holds the latest configuration given.
    std::optional<Configuration> startedWith;

private:
    Reports& ReportsOf(AdFormat format);
    void ReportImpression(AdFormat format, const std::string& unit);

    /// Loaded and not yet seen.
    std::set<AdFormat> loaded_;
};

}  // namespace dizava
