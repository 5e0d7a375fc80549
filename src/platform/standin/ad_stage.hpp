#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/color.hpp"
#include "base/geometry.hpp"
#include "platform/ad_format.hpp"

namespace dizava {

/// What the stand-ins of the ad networks have on the screen. A view draws it and calls Step every frame.
class AdStage {
public:
    struct Banner {
        std::string network;
        /// A point of the screen, as fractions of its size.
        Vec2 anchor;
        Color background = colors::clear;
        bool wanted = false, loaded = false;
        std::function<void()> clicked;
    };

    struct FullScreen {
        std::string network;
        AdFormat format;
        /// Told whether a video was watched to its end.
        std::function<void(bool watched)> closed;
    };

    explicit AdStage(std::function<bool()> online) : isOnline(std::move(online)) {}

    /// One for each network.
    Banner mediationBanner, backfillBanner;
    /// Whether loads can reach their network.
    const std::function<bool()> isOnline;

    /// The banner in front, or null.
    const Banner* ShownBanner() const;
    const std::optional<FullScreen>& ShownFullScreen() const { return fullScreen_; }
    /// False while another one shows.
    bool Open(FullScreen advert);
    void Close(bool watched);

    /// Runs `action` in a Step, once `seconds` have passed on the device's clock.
    void Later(double seconds, std::function<void()> action);
    /// Gives whether it ran any.
    bool Step();
    /// When the next action is due on the device's clock; infinite when none waits.
    double NextDue() const;

private:
    std::optional<FullScreen> fullScreen_;
    std::multimap<double, std::function<void()>> due_;
};

/// What the two stand-in networks have in common. Its fields are for tests.
class TestAdNetwork {
public:
    struct Request {
        AdFormat format;
        std::string unit;
        /// Seconds since the program started.
        double time;
    };

    /// The formats whose loads succeed; at first, those that the network's setting lists.
    std::set<AdFormat> fills;
    std::set<std::string> emptyUnits;
    bool failsToShow = false;
    /// From the close of a video to its reward; without it the reward comes first.
    std::optional<double> rewardDelay;
    /// The latest hundred loads, oldest first.
    std::vector<Request> requests;

protected:
    TestAdNetwork(AdStage& stage, std::string name, const char* fillSetting);

    struct Showing {
        std::function<void()> displayed, failed, rewarded, closed;
    };
    /// These two answer in a later frame.
    void RequestFill(AdFormat format, const std::string& unit, std::function<void(bool filled)> answer);
    void Present(AdFormat format, Showing showing);

    AdStage& stage_;
    const std::string name_;
};

}  // namespace dizava
