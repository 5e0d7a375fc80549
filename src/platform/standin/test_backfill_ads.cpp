/*
 * Simulates an advert network that reports from a worker thread. Load requests go through
 * RequestFill, whose answer decides between success and failure. OnOwnThread wraps the caller's
 * reports so that running one only posts it to worker_. A banner edits its slot on the shared
 * stage, while full-screen adverts are handed to Present.
 */
#include "platform/standin/test_backfill_ads.hpp"

#include <utility>

#include "base/in_flight.hpp"

namespace dizava {
namespace {

constexpr const char* responseInfo = "stand-in";
const BackfillAds::AdValue nothing{0, "USD"};

}  // namespace

class TestBackfillAds::Banner final : public BannerView {
public:
    Banner(TestBackfillAds& network, std::string unit, BannerReports reports)
        : network_(network), unit_(std::move(unit)), reports_(std::move(reports)) {}
    ~Banner() override { Staged() = {}; }

    void Load() override {
        // The answer may come after the banner is destroyed. The weak pointer expires together
        // with life_, so it must be checked before any member is reached through this.
        network_.RequestFill(AdFormat::Banner, unit_, [this, alive = std::weak_ptr(life_)](bool filled) {
            if (alive.expired()) return;
            Staged().loaded = unpaid_ = filled;
            network_.OnOwnThread(filled ? reports_.loaded : reports_.loadFailed)();
        });
    }

    void Show() override {
        Staged().wanted = true;
        // A filled load owes one payment, and the exchange clears that debt: the first Show after
        // the load reports it, and a Show after Hide reports nothing more.
        if (std::exchange(unpaid_, false))
            network_.stage_.Later(0, network_.OnOwnThread(std::bind_front(reports_.paid, nothing)));
    }

    void Hide() override { Staged().wanted = false; }
    std::string ResponseInfo() const override { return responseInfo; }

private:
    AdStage::Banner& Staged() { return network_.stage_.backfillBanner; }

    TestBackfillAds& network_;
    std::string unit_;
    BannerReports reports_;
    bool unpaid_ = false;
    std::shared_ptr<bool> life_ = std::make_shared<bool>();
};

class TestBackfillAds::Advert final : public FullScreenAd {
public:
    Advert(TestBackfillAds& network, AdFormat format) : network_(network), format_(format) {}

    bool CanShow() const override { return !used_; }
    std::string ResponseInfo() const override { return responseInfo; }

    // The analyzer loses the functions made for the initialisers below and takes them for leaked.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    void Show(ShowReports reports) override {
        // An advert is spent as soon as it is asked to show, so CanShow stays false even if
        // opening then fails.
        used_ = true;
        network_.Present(
            format_, {.displayed = network_.OnOwnThread([reports] { reports.paid(nothing); }),
                      .failed = network_.OnOwnThread([reports] { reports.failedToShow("it cannot open"); }),
                      .rewarded = network_.OnOwnThread([reports] { reports.rewarded(1, "test"); }),
                      .closed = network_.OnOwnThread(reports.closed)});
    }
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

private:
    TestBackfillAds& network_;
    AdFormat format_;
    bool used_ = false;
};

void TestBackfillAds::Start(std::function<void()> started) {
    stage_.Later(0, OnOwnThread(std::move(started)));
}

std::unique_ptr<BackfillAds::BannerView> TestBackfillAds::CreateBanner(const std::string& unit,
                                                                       AdPosition position,
                                                                       BannerReports reports) {
    // The enum's value is the index, so the order and number of entries must match AdPosition.
    constexpr Vec2 anchors[] = {{0, 1}, {0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};
    stage_.backfillBanner = {.network = name_,
                             .anchor = anchors[static_cast<int>(position)],
                             .wanted = true,
                             .clicked = OnOwnThread(reports.clicked)};
    // The reports are moved only here, after the stage has taken its copy of clicked.
    return std::make_unique<Banner>(*this, unit, std::move(reports));
}

void TestBackfillAds::Load(AdFormat format, const std::string& unit, LoadReport report) {
    RequestFill(format, unit, [this, format, report](bool filled) {
        const auto advert = filled ? std::make_shared<Advert>(*this, format) : nullptr;
        // An unfilled load reports a null advert with "no fill"; a filled one reports the advert
        // with an empty error text.
        OnOwnThread([report, advert] { report(advert, advert ? "" : "no fill"); })();
    });
}

std::function<void()> TestBackfillAds::OnOwnThread(std::function<void()> report) {
    // The InFlight is made when the returned action runs, not when it is created, and is owned by
    // the posted task. It therefore covers the wait in the queue as well as the report itself.
    return [this, report] { worker_.Post([report, flight = std::make_shared<InFlight>()] { report(); }); };
}

}  // namespace dizava
