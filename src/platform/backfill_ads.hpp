#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ad_format.hpp"
#include "platform/services.hpp"

namespace dizava {

/// The second ad network. Calls are made on the main thread; every report comes on a thread of the network's.
/// Adverts are destroyed by letting go of them.
class BackfillAds {
public:
    enum class AdPosition { TopLeft, Top, TopRight, Center, BottomLeft, Bottom, BottomRight };

    /// In millionths of the currency's unit.
    struct AdValue {
        int64_t value = 0;
        std::string currencyCode;
    };

    struct BannerReports {
        std::function<void()> loaded, loadFailed, clicked;
        std::function<void(AdValue)> paid;
    };

    /// As wide as the screen, at the height that suits it. It shows once loaded, unless it was hidden.
    class BannerView {
    public:
        virtual ~BannerView() = default;
        virtual void Load() = 0;
        virtual void Show() = 0;
        virtual void Hide() = 0;
        virtual std::string ResponseInfo() const = 0;
    };

    struct ShowReports {
        std::function<void()> closed;
        std::function<void(std::string error)> failedToShow;
        std::function<void(AdValue)> paid;
        /// Videos only. It may come after `closed`.
        std::function<void(int amount, std::string type)> rewarded;
    };

    /// An interstitial or a rewarded video; it shows once.
    class FullScreenAd {
    public:
        virtual ~FullScreenAd() = default;
        virtual bool CanShow() const = 0;
        virtual void Show(ShowReports reports) = 0;
        virtual std::string ResponseInfo() const = 0;
    };
    using LoadReport = std::function<void(std::shared_ptr<FullScreenAd> advert, std::string error)>;

    virtual ~BackfillAds() = default;

    /// Whether the audience is children is left unspecified.
    virtual void Start(std::function<void()> started) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unit, AdPosition position,
                                                     BannerReports reports) = 0;
    /// May throw.
    virtual void Load(AdFormat format, const std::string& unit, LoadReport report) = 0;
};

}  // namespace dizava
