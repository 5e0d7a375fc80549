/*
 * Holds a set of game settings with built-in defaults and overwrites them with values fetched from
 * remote config. One table ties each remote key to its variable, and serves for handing over the
 * defaults, applying what was fetched and logging the result. InitializeFirebase starts the
 * hand-over and the fetch; a successful fetch is activated and then written by SetData. The static
 * getters read the shared values directly, so they work at any time and give the defaults until
 * then.
 */
#include "services/firebase_remote_config_controller.hpp"

#include "base/text.hpp"
#include "services/tunables.hpp"

namespace dizava {
namespace {

constexpr const char* AndroidInterstitialStartLevelKey = "and_interstitial_startlevel";
constexpr const char* AndroidRateUsLevelsKey = "and_showlevel_rateus";
constexpr const char* IOSInterstitialStartLevelKey = "ios_interstitial_startlevel";
constexpr const char* IOSRateUsLevelsKey = "ios_showlevel_rateus";
constexpr const char* CrossPromoEndEnabledKey = "show_crosspromo_levelend";
constexpr const char* ShuffleButtonCenteredKey = "shuffle_centered";
constexpr const char* interstitial_cap_in_seconds_android_key = "interstitial_cap_in_seconds_android";
constexpr const char* interstitial_cap_in_seconds_ios_key = "interstitial_cap_in_seconds_ios";

// These initializers are the only place where the defaults are written: the getters return them
// before a fetch, and HandOverDefaults sends the same ones to the service.
struct Values {
    int _androidInterstitialStartLevel = 7;
    std::string _androidRateUsLevels = "4,14,24";
    int _iosInterstitialStartLevel = 7;
    std::string _iosRateUsLevels = "4,14,24";
    bool _isCrossPromoEndEnabled = false;
    bool _isShuffleButtonCentered = true;
    int _interstitial_cap_in_seconds_android = 60;
    int _interstitial_cap_in_seconds_ios = 60;
} values;

// A new setting needs a key, a member in Values and a row here; without the row it would keep its
// default, whatever the service sends.
constexpr Tunable tunables[] = {
    {AndroidInterstitialStartLevelKey, &values._androidInterstitialStartLevel},
    {AndroidRateUsLevelsKey, &values._androidRateUsLevels},
    {IOSInterstitialStartLevelKey, &values._iosInterstitialStartLevel},
    {IOSRateUsLevelsKey, &values._iosRateUsLevels},
    {CrossPromoEndEnabledKey, &values._isCrossPromoEndEnabled},
    {ShuffleButtonCenteredKey, &values._isShuffleButtonCentered},
    {interstitial_cap_in_seconds_android_key, &values._interstitial_cap_in_seconds_android},
    {interstitial_cap_in_seconds_ios_key, &values._interstitial_cap_in_seconds_ios},
};

// Assigns in place, which brings back the initializers above while the pointers in the table stay
// valid.
const ResetAfterRun reset([] { values = {}; });

// Get rethrows the failure of the fetch, which becomes a text here and goes no further. Handlers
// are tried in order, so the narrow one comes before std::exception.
std::string_view Outcome(const Reply<>& fetchTask) {
    try {
        fetchTask.Get();
        return "Fetch completed successfully!";
    } catch (const RemoteConfig::FetchCanceled&) {
        return "Fetch canceled.";
    } catch (const std::exception&) {
        return "Fetch encountered an error.";
    }
}

}  // namespace

int FirebaseRemoteConfigController::InterstitialStartLevel() {
    return values._androidInterstitialStartLevel;
}

// Parsed anew on each call, so a fetched text counts from the next call on. The default gives 4,
// 14 and 24.
std::vector<int> FirebaseRemoteConfigController::RateUsLevels() {
    return ParseStringToIntList(values._androidRateUsLevels);
}

int FirebaseRemoteConfigController::InterstitialCapInSeconds() {
    return values._interstitial_cap_in_seconds_android;
}

bool FirebaseRemoteConfigController::IsCrossPromoEndEnabled() {
    return values._isCrossPromoEndEnabled;
}

bool FirebaseRemoteConfigController::IsShuffleButtonCentered() {
    return values._isShuffleButtonCentered;
}

// Keeps the order and any duplicates: 14,x,4,4 gives 14, 4, 4.
std::vector<int> FirebaseRemoteConfigController::ParseStringToIntList(std::string_view str) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(str, ',')) {
        if (const auto number = ParseInt(piece)) numbers.push_back(*number);
    }
    return numbers;
}

// The fetch is not made to wait for the defaults, and IsFirebaseInitialized tells only that the
// defaults were handed over, not that remote values have arrived.
void FirebaseRemoteConfigController::InitializeFirebase() {
    Run(HandOverDefaults());
    Run(FetchDataAsync());
}

Sequence FirebaseRemoteConfigController::HandOverDefaults() {
    co_await Service<RemoteConfig>().SetDefaults(CurrentValues(tunables));
    LogInfo("RemoteConfig configured and ready!");
    IsFirebaseInitialized = true;
}

Sequence FirebaseRemoteConfigController::FetchDataAsync() {
    LogInfo("Fetching data...");
    const Reply<> fetchTask = Service<RemoteConfig>().Fetch();
    // Waits only until the reply is ready, whether it succeeded or failed; Outcome deals with a
    // failure later. The lambda may refer to the local reply because that lives in the coroutine's
    // frame throughout the wait.
    co_await Until([&fetchTask] { return fetchTask.IsReady(); });
    co_await FetchComplete(fetchTask);
}

Sequence FirebaseRemoteConfigController::FetchComplete(Reply<> fetchTask) {
    using enum RemoteConfig::Status;
    LogInfo("{}", Outcome(fetchTask));
    const RemoteConfig::FetchInfo info = Service<RemoteConfig>().LastFetch();
    if (info.status == Throttled) LogInfo("Fetch throttled until {}", info.throttledUntil.ToString());
    if (info.status == Error) LogInfo("Fetch failed for unknown reason");
    if (info.status == Pending) LogInfo("Latest Fetch call still pending.");
    // The reported status decides, not the text logged above. Any status but Success leaves the
    // values as they were.
    if (info.status != Success) co_return;
    // Fetched values take effect only once activated, so this has to finish before SetData reads
    // them.
    co_await Service<RemoteConfig>().Activate();
    SetData();
    LogInfo("Remote data loaded and ready (last fetch time {}).", info.fetchTime.ToString());
}

void FirebaseRemoteConfigController::SetData() {
    LogInfo("Current FirebaseRemoteConfigController Data:");
    ApplyValues(Service<RemoteConfig>().Values(), tunables);
    for (const auto& [key, variable, bounds] : tunables)
        LogInfo("{}:{}", key,
                std::visit([](const auto* value) { return fmt::format("{}", *value); }, variable));
}

// The first instance to wake stays; a later one destroys its own node and leaves the shared
// reference alone.
void FirebaseABTestingController::Awake() {
    if (instance) return node.Destroy();
    instance = this;
}

}  // namespace dizava
