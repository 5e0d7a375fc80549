#pragma once

#include <string>

#include "progress/singletons.hpp"

namespace dizava {

/// The tunables, which the remote settings overwrite whenever they arrive, and the start of the analytics.
class RemoteConfigController final : public MonoSingleton<RemoteConfigController> {
public:
    using MonoSingleton::MonoSingleton;

    // Coins.
    static inline int initial_coin = 200;
    static inline int RandomHintCost = 40;
    static inline int rewarded_video_cost = 20;
    static inline int level_finish_gift_coin = 20;
    static inline int coin_per_invite = 10;

    // Reminders. Texts are separated by "-"; "***" is the city in the first and a word in the second.
    static inline int next_notification_day_count = 2;
    static inline std::string noti_type_1 =
        "*** maceran seni bekliyor 🛂 🏃 - *** seni özlüyor👁️- Yeni zidadaler öğrenmeye var mısın? "
        "📚🤔🧠";
    static inline std::string noti_type_2 =
        "Patron bakmıyor *** zidadasini dene! 🙈- Aramızda kalacak 🤐 *** zidadasini oyna!";
    static inline std::string noti_type_3 = "Günlük hediyen hazir! 🎁 🎉-Hediyen seni bekliyor! 🎁 👏";

    // Hints: the completed levels from which each shows and can be used, its price, and the free ones.
    static inline int MultiHintFirstAppearIndex = 0;
    static inline int MultiHintUnlockIndex = 36;
    static inline int MultiHintCost = 200;
    static inline int PickUpHintFirstAppearIndex = 0;
    static inline int PickUpHintUnlockIndex = 9;
    static inline int PickUpHintCost = 100;
    static inline int FirstFreePickUpHintCount = 2;
    static inline int FirstRamdomPickUpHintCount = 0;
    static inline int FirstMultiHintPickUpHintCount = 2;

    // The shop.
    static inline int CoinPack1 = 240;
    static inline int CoinPack2 = 800;
    static inline int CoinPack3 = 1400;
    static inline int CoinPack4 = 3200;
    static inline int CoinPack5 = 7200;
    static inline int CoinPack6 = 20000;
    static inline int StarterKitCoinCount = 500;
    static inline int StarterKitHintCount = 2;
    static inline int DailyBundleCoinCount = 240;
    static inline int DailyBundleHintCount = 1;
    static inline int WeeklyBundleCoinCount = 2000;
    static inline int WeeklyBundleHintCount = 5;
    static inline int SuperBundleCoinCount = 16000;
    static inline int SuperBundleHintCount = 20;
    static inline int StarterBundleOffsetDayCount = 3;

    // The in-game video button; times are in seconds.
    static inline float WatchButtonFirstWaitingTime = 60;
    static inline float WatchDurationToDisappear = 30;
    static inline int ThresholdCreditOfWatchButtonToAppear = 3000;
    static inline float WatchButtonWaitingTime = 240;
    static inline int ThresholdOfWrongWord = 15;
    static inline float ThresholdOfWaiting = 25;

    // The level that the online buttons name while they are locked.
    static inline int NakamaFeatureStartIndex = 15;
    static inline bool FacebookEnabled = false;

    static inline bool isFirebaseInitialized = false;
    static constexpr int SectionLevelCount = 9;

    /// Logs a custom event, with "ce_" put before a name that lacks it. Dropped until the analytics are
    /// ready.
    static void AddFirebaseEvent(const std::string& eventname);

    void HandleRemoteSettings();
    Sequence InitFirebase();
    void Start() override;

private:
    Sequence AwaitRemoteSettings();
};

}  // namespace dizava
