/*
 * Holds at most one full-screen advert, picks the banner in front and keeps a queue of actions
 * sorted by due time. A network's answers to loads and showings go through that queue, so callers
 * hear them from Step and not inside their own call. Present opens the advert, and Close later
 * triggers the callback that queues the reward and the closing.
 */
#include "platform/standin/ad_stage.hpp"

#include <limits>
#include <utility>

#include "platform/clock.hpp"
#include "platform/services.hpp"
#include "platform/settings.hpp"

namespace dizava {
namespace {

double Now() {
    return Service<Clock>().SecondsSinceStart();
}

}  // namespace

const AdStage::Banner* AdStage::ShownBanner() const {
    for (const Banner* banner : {&backfillBanner, &mediationBanner}) {
        if (banner->wanted && banner->loaded) return banner;
    }
    return nullptr;
}

bool AdStage::Open(FullScreen advert) {
    if (fullScreen_) return false;
    fullScreen_ = std::move(advert);
    return true;
}

void AdStage::Close(bool watched) {
    // The slot is emptied before the callback runs, so the callback can already open the next
    // advert.
    if (const auto advert = std::exchange(fullScreen_, std::nullopt)) advert->closed(watched);
}

void AdStage::Later(double seconds, std::function<void()> action) {
    due_.emplace(Now() + seconds, std::move(action));
}

bool AdStage::Step() {
    if (due_.empty()) return false;
    // Due actions leave the queue before the first one runs, so one that calls Later(0, ...) waits
    // for the next Step instead of prolonging this one. Equal times keep their queuing order.
    std::vector<std::function<void()>> actions;
    while (!due_.empty() && due_.begin()->first <= Now())
        actions.push_back(std::move(due_.extract(due_.begin()).mapped()));
    for (const auto& action : actions) action();
    return !actions.empty();
}

double AdStage::NextDue() const {
    return due_.empty() ? std::numeric_limits<double>::infinity() : due_.begin()->first;
}

TestAdNetwork::TestAdNetwork(AdStage& stage, std::string name, const char* fillSetting)
    : stage_(stage), name_(std::move(name)) {
    const std::string& listed = Service<Settings>().Get(fillSetting);
    for (const auto& [word, format] : {std::pair{"banner", AdFormat::Banner},
                                       {"interstitial", AdFormat::Interstitial},
                                       {"rewarded", AdFormat::Rewarded}}) {
        if (listed.find(word) != listed.npos) fills.insert(format);
    }
}

void TestAdNetwork::RequestFill(AdFormat format, const std::string& unit, std::function<void(bool)> answer) {
    if (requests.size() >= 100) requests.erase(requests.begin());
    requests.push_back({format, unit, Now()});
    // Decided at the request; going offline before the answer arrives changes nothing.
    const bool filled = stage_.isOnline() && fills.contains(format) && !emptyUnits.contains(unit);
    stage_.Later(0, [answer, filled] { answer(filled); });
}

void TestAdNetwork::Present(AdFormat format, Showing showing) {
    const auto closed = [this, showing](bool watched) {
        // Without a delay the reward is queued ahead of the closing and so runs first. With a
        // delay of 2, it comes about two seconds after it.
        if (watched) stage_.Later(rewardDelay.value_or(0), showing.rewarded);
        stage_.Later(0, showing.closed);
    };
    const bool opened = !failsToShow && stage_.Open({name_, format, closed});
    stage_.Later(0, opened ? showing.displayed : showing.failed);
}

}  // namespace dizava
