#pragma once

#include "base/worker.hpp"
#include "platform/backfill_ads.hpp"
#include "platform/standin/ad_stage.hpp"

namespace dizava {

/// Serves labelled test adverts, which earn nothing, and reports from a thread of its own.
class TestBackfillAds final : public BackfillAds, public TestAdNetwork {
public:
    explicit TestBackfillAds(AdStage& stage) : TestAdNetwork(stage, "Yedek ağ", "backfill_fill") {}

    void Start(std::function<void()> started) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unit, AdPosition position,
                                             BannerReports reports) override;
    void Load(AdFormat format, const std::string& unit, LoadReport report) override;

private:
    class Banner;
    class Advert;

    /// An action that hands `report` to the network's thread.
    std::function<void()> OnOwnThread(std::function<void()> report);

    Worker worker_;
};

}  // namespace dizava
