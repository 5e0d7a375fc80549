/*
 * Simulates advert mediation on the shared stage. Load records a filled format in loaded_, and
 * Show takes it out again. Events go to the Reports that ReportsOf picks for the format. A banner
 * is shown through flags in its stage slot, the other formats through Present.
 */
#include "platform/standin/test_mediation_ads.hpp"

namespace dizava {

void TestMediationAds::Start(const Configuration& configuration) {
    startedWith = configuration;
    stage_.Later(0, [this] { started(); });
}

void TestMediationAds::ShowMediationDebugger() {
    LogInfo("The mediation stand-in fills {} formats and has {} loaded", fills.size(), loaded_.size());
}

void TestMediationAds::Load(AdFormat format, const std::string& unit) {
    RequestFill(format, unit, [this, format](bool filled) {
        if (!filled) return ReportsOf(format).loadFailed();
        // The format is recorded before loaded is reported, so a listener that calls IsReady or
        // Show at once finds it there.
        loaded_.insert(format);
        if (format == AdFormat::Banner) stage_.mediationBanner.loaded = true;
        ReportsOf(format).loaded();
    });
}

void TestMediationAds::Show(AdFormat format, const std::string& unit) {
    // erase gives 1 only for a load not yet shown, so a banner that is hidden and shown again
    // reports no second impression.
    const bool fresh = loaded_.erase(format);
    if (format == AdFormat::Banner) {
        stage_.mediationBanner.wanted = true;
        if (fresh) stage_.Later(0, [this, unit] { ReportImpression(AdFormat::Banner, unit); });
        return;
    }
    Reports& reports = ReportsOf(format);
    const auto displayed = [this, format, unit] {
        ReportsOf(format).displayed();
        ReportImpression(format, unit);
    };
    // std::ref passes the event itself and not a copy, so the listeners called are those present
    // when the report comes. The events must therefore outlive the presentation.
    Present(format, {.displayed = displayed,
                     .failed = std::ref(reports.displayFailed),
                     .rewarded = std::ref(reports.rewardReceived),
                     .closed = std::ref(reports.hidden)});
}

void TestMediationAds::CreateBanner(const std::string&, BannerPosition position, Color background) {
    // The enum's value is the index, so the order must match BannerPosition.
    constexpr Vec2 anchors[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0.5f, 0.5f}, {0, 0.5f},
                                {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
    stage_.mediationBanner = {.network = name_,
                              .anchor = anchors[static_cast<int>(position)],
                              .background = background,
                              .clicked = std::ref(banner.clicked)};
}

MediationAds::Reports& TestMediationAds::ReportsOf(AdFormat format) {
    if (format == AdFormat::Banner) return banner;
    return format == AdFormat::Interstitial ? interstitial : rewarded;
}

void TestMediationAds::ReportImpression(AdFormat format, const std::string& unit) {
    constexpr const char* names[] = {"BANNER", "INTER", "REWARDED"};
    ReportsOf(format).revenuePaid({"stand-in", unit, names[static_cast<int>(format)], 0});
}

}  // namespace dizava
