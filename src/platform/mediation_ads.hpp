#pragma once

#include <string>

#include "base/color.hpp"
#include "base/event.hpp"
#include "platform/ad_format.hpp"
#include "platform/services.hpp"

namespace dizava {

/// The ad-mediation network. Calls and reports are on the main thread; no report comes from inside a call.
class MediationAds {
public:
    enum class BannerPosition {
        TopLeft,
        TopCenter,
        TopRight,
        Centered,
        CenterLeft,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };

    struct Configuration {
        std::string sdkKey;
        bool hasUserConsent = false, doNotSell = false, creativeDebugger = false;
    };

    /// A paid impression; the revenue is in US dollars.
    struct AdInfo {
        std::string networkName, adUnitIdentifier, adFormat;
        double revenue = 0;
    };

    struct Reports {
        Event<> loaded, loadFailed, clicked, displayed, displayFailed, hidden, rewardReceived;
        Event<const AdInfo&> revenuePaid;
    };

    Event<> started;
    Reports banner, interstitial, rewarded;

    virtual ~MediationAds() = default;

    virtual void Start(const Configuration& configuration) = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;

    /// A new banner is hidden.
    virtual void CreateBanner(const std::string& unit, BannerPosition position, Color background) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;
};

}  // namespace dizava
