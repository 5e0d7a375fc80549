#pragma once

#include <string_view>
#include <vector>

#include "progress/singletons.hpp"

namespace dizava {

/// The second set of remote values, fetched once when the analytics are ready.
class FirebaseRemoteConfigController final : public MonoSingleton<FirebaseRemoteConfigController> {
public:
    using MonoSingleton::MonoSingleton;

    /// The completed levels from which interstitials are shown.
    static int InterstitialStartLevel();
    /// The level indexes at which the rate panel is offered.
    static std::vector<int> RateUsLevels();
    static int InterstitialCapInSeconds();
    static bool IsCrossPromoEndEnabled();
    static bool IsShuffleButtonCentered();

    /// Pieces between commas that are not integers are skipped.
    static std::vector<int> ParseStringToIntList(std::string_view str);

    bool IsFirebaseInitialized = false;

    void InitializeFirebase();
    Sequence FetchDataAsync();

private:
    Sequence HandOverDefaults();
    Sequence FetchComplete(Reply<> fetchTask);
    void SetData();
};

class FirebaseABTestingController final : public Component {
public:
    static inline Ref<FirebaseABTestingController> instance;

    void Awake() override;
};

}  // namespace dizava
