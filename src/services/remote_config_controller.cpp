/*
 * Brings the game's tunables up to date from the remote settings and starts the analytics. Start
 * launches two independent sequences: one retries until the settings arrive and then writes them
 * over the static variables through the tunables table, the other checks the dependencies and
 * raises isFirebaseInitialized. Until that flag is up, AddFirebaseEvent drops events. Code that
 * reads a variable before the settings arrive sees its coded default.
 */
#include "services/remote_config_controller.hpp"

#include "platform/analytics.hpp"
#include "services/firebase_remote_config_controller.hpp"
#include "services/tunables.hpp"

namespace dizava {
namespace {

using Config = RemoteConfigController;

constexpr double firstRetrySeconds = 5, longestRetrySeconds = 60;

// Far above what the game gives, but no remote value may take coins or pay a fortune.
constexpr Bounds gift{0, 10'000}, price{0, 100'000}, pack{0, 1'000'000}, hints{0, 1'000};

// The string is the remote key, which may differ from the variable's name: "hint_cost" fills
// RandomHintCost. Bounds are checked for int variables only. ApplyValues cannot reach a variable
// missing here, neither for the remote settings nor for the reset below.
constexpr Tunable tunables[] = {
    {"initial_coin", &Config::initial_coin, gift},
    {"hint_cost", &Config::RandomHintCost, price},
    {"rewarded_video_cost", &Config::rewarded_video_cost, gift},
    {"level_finish_gift_coin", &Config::level_finish_gift_coin, gift},
    {"coin_per_invite", &Config::coin_per_invite},
    {"next_notification_day_count", &Config::next_notification_day_count},
    {"noti_type_1", &Config::noti_type_1},
    {"noti_type_2", &Config::noti_type_2},
    {"noti_type_3", &Config::noti_type_3},
    {"MultiHintFirstAppearIndex", &Config::MultiHintFirstAppearIndex},
    {"MultiHintUnlockIndex", &Config::MultiHintUnlockIndex},
    {"MultiHintCost", &Config::MultiHintCost, price},
    {"PickUpHintFirstAppearIndex", &Config::PickUpHintFirstAppearIndex},
    {"PickUpHintUnlockIndex", &Config::PickUpHintUnlockIndex},
    {"PickUpHintCost", &Config::PickUpHintCost, price},
    {"FirstFreePickUpHintCount", &Config::FirstFreePickUpHintCount, hints},
    {"FirstRamdomPickUpHintCount", &Config::FirstRamdomPickUpHintCount, hints},
    {"FirstMultiHintPickUpHintCount", &Config::FirstMultiHintPickUpHintCount, hints},
    {"CoinPack1", &Config::CoinPack1, pack},
    {"CoinPack2", &Config::CoinPack2, pack},
    {"CoinPack3", &Config::CoinPack3, pack},
    {"CoinPack4", &Config::CoinPack4, pack},
    {"CoinPack5", &Config::CoinPack5, pack},
    {"CoinPack6", &Config::CoinPack6, pack},
    {"StarterKitCoinCount", &Config::StarterKitCoinCount, pack},
    {"StarterKitHintCount", &Config::StarterKitHintCount, hints},
    {"DailyBundleCoinCount", &Config::DailyBundleCoinCount, pack},
    {"DailyBundleHintCount", &Config::DailyBundleHintCount, hints},
    {"WeeklyBundleCoinCount", &Config::WeeklyBundleCoinCount, pack},
    {"WeeklyBundleHintCount", &Config::WeeklyBundleHintCount, hints},
    {"SuperBundleCoinCount", &Config::SuperBundleCoinCount, pack},
    {"SuperBundleHintCount", &Config::SuperBundleHintCount, hints},
    {"StarterBundleOffsetDayCount", &Config::StarterBundleOffsetDayCount},
    {"WatchButtonFirstWaitingTime", &Config::WatchButtonFirstWaitingTime},
    {"WatchDurationToDisappear", &Config::WatchDurationToDisappear},
    {"ThresholdCreditOfWatchButtonToAppear", &Config::ThresholdCreditOfWatchButtonToAppear},
    {"WatchButtonWaitingTime", &Config::WatchButtonWaitingTime},
    {"ThresholdOfWrongWord", &Config::ThresholdOfWrongWord},
    {"ThresholdOfWaiting", &Config::ThresholdOfWaiting},
    {"NakamaFeatureStartIndex", &Config::NakamaFeatureStartIndex},
    {"FacebookEnabled", &Config::FacebookEnabled},
};

// Copied while statics are initialised, before a remote value can arrive. The header defines the
// variables earlier in this unit, so they already hold their values here.
const RemoteValues codedDefaults = CurrentValues(tunables);
// Static variables outlive the controller, so this puts them back. The defaults pass the same
// checks as remote values, so each must lie within its own bounds or it would not be restored.
const ResetAfterRun reset([] {
    ApplyValues(codedDefaults, tunables);
    Config::isFirebaseInitialized = false;
});

}  // namespace

void RemoteConfigController::Start() {
    Run(AwaitRemoteSettings());
    Run(InitFirebase());
}

Sequence RemoteConfigController::AwaitRemoteSettings() {
    // Tries without end, with pauses of 5, 10, 20, 40 and then 60 seconds: doubling 40 gives 80,
    // which is cut to 60.
    for (double pause = firstRetrySeconds;; pause = std::min(2 * pause, longestRetrySeconds)) {
        try {
            co_await Service<RemoteSettings>().Refresh();
            break;
        } catch (const std::exception& error) {
            // True only after the first failure, so a long time offline leaves one warning, not
            // one a minute.
            if (pause == firstRetrySeconds) LogWarning("No remote settings yet: {}", error.what());
        }
        // Stands outside the handler because C++ forbids co_await in a catch block.
        co_await RealSeconds(pause);
    }
    HandleRemoteSettings();
}

void RemoteConfigController::HandleRemoteSettings() {
    LogInfo("Applying the remote settings");
    ApplyValues(Service<RemoteSettings>().Values(), tunables);
    LogInfo("Remote settings applied");
}

Sequence RemoteConfigController::InitFirebase() {
    co_await NextFrame();
    const std::string status = co_await Service<Analytics>().CheckAndFixDependencies();
    // Any other status ends the sequence with the flag still down, so AddFirebaseEvent goes on
    // dropping events.
    if (status != Analytics::available)
        co_return LogError("Could not resolve all Firebase dependencies: {}", status);
    LogInfo("Firebase is ready=====================: {}", status);
    Service<Analytics>().SetCollectionEnabled(true);
    // Raised before the second controller starts, so that an event logged from there is let
    // through.
    isFirebaseInitialized = true;
    if (const auto second = FirebaseRemoteConfigController::Instance()) second->InitializeFirebase();
}

void RemoteConfigController::AddFirebaseEvent(const std::string& eventname) {
    if (!isFirebaseInitialized) return;
    // An event that cannot be logged is reported and dropped, so callers need no handler for it.
    try {
        Service<Analytics>().LogEvent(eventname.starts_with("ce_") ? eventname : "ce_" + eventname);
    } catch (const std::exception& error) {
        LogError("firebase eventi atarken hata olustu {}", error.what());
    }
}

}  // namespace dizava
