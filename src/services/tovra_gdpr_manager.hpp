#pragma once

#include "base/event.hpp"
#include "engine/node.hpp"

namespace dizava {

class CustomGdpr;

/// Which privacy screen applies: the consent service's form, the game's own do-not-sell screen, or none.
enum class TovraGdprType { Default = 0, Custom = 1, None = 2 };

/// Collects consent before any advert is requested, and offers the player's later privacy choices.
class TovraGdprManager final : public Component {
public:
    static constexpr const char* DO_NOT_SELL_KEY = "com.tovragdpr.doNotSell";

    /// May be absent.
    Wired<Ref<CustomGdpr>> customGdpr{"customGdpr"};

    /// Made when there is none; it lasts for the whole run.
    static Ref<TovraGdprManager> Instance();
    /// `initAdManager` runs at most once, from the main-thread action queue, when adverts may start.
    void Init(std::function<void()> initAdManager);
    /// Runs `onInitialized` when the consent step has finished, which may be at once.
    static void SubscribeOnInitialize(const Referable& owner, std::function<void()> onInitialized);

    /// A change reaches the ad networks in the next run.
    static bool IsDoNotSell();
    static void SetIsDoNotSell(bool doNotSell);

    /// May wait for the region lookup.
    static TovraGdprType GdprType();
    static void ShowPrivacyOptionsForm();
    static void OpenCustomGdpr();
    static void CloseCustomGdpr();

    void Awake() override { node.KeepAcrossLoads(); }

private:
    Sequence CollectConsent();
    Sequence OnConsentInfoUpdated(std::optional<std::string> error);
    Sequence OfferPrivacyOptions();
    void InitAdManager();

    static inline Ref<TovraGdprManager> _instance;
    Event<> _onInitialized;
    bool _isInitialized = false;
    std::function<void()> _initAdManager;
};

/// The two US states in which the do-not-sell screen applies.
namespace TovraGdprUtilities {
inline constexpr const char* IsCustomGdprRegionKey = "com.tovra.isCustomGdprRegion";

bool IsCustomGdprRegion();
/// Asks where the player is and waits, two seconds at most. Only an answer is stored; a failure counts as
/// elsewhere for this run.
void SetCustomGdprRegion();
}  // namespace TovraGdprUtilities

}  // namespace dizava
