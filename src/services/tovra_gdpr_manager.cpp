/*
 * Runs the consent step, then lets adverts start, and tells which privacy screen applies. Init
 * leads through CollectConsent and OnConsentInfoUpdated to InitAdManager, which raises
 * _isInitialized, queues the advert start and calls the subscribers. GdprType combines the consent
 * status with the player's region, which is remembered in memory and in the preferences.
 */
#include "services/tovra_gdpr_manager.hpp"

#include <nlohmann/json.hpp>

#include "base/json_fields.hpp"
#include "platform/consent.hpp"
#include "platform/http.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"
#include "services/privacy_widgets.hpp"
#include "services/thread_dispatcher.hpp"

namespace dizava {
namespace {

constexpr double lookupTimeout = 2;

std::optional<bool> _isCustomGdprRegion;
const ResetAfterRun reset([] { _isCustomGdprRegion.reset(); });

struct IPInfo {
    std::string country, region;
};

/// Blocks. Throws when no readable answer comes.
IPInfo LookUpPlace() {
    const std::string& url = Service<Settings>().Get("privacy_geoip_url");
    const nlohmann::json reply = ParseJson(Service<Http>().Get(url, lookupTimeout).Get().body);
    return {TextAt(reply, "country"), TextAt(reply, "region")};
}

/// Gives the error's message, if there is one.
Task<std::optional<std::string>> ErrorOf(Reply<> reply) {
    // Turning the exception into a value lets callers await further steps after a failure, which a
    // catch block does not allow.
    try {
        co_await reply;
    } catch (const std::exception& error) {
        co_return error.what();
    }
    co_return std::nullopt;
}

}  // namespace

Ref<TovraGdprManager> TovraGdprManager::Instance() {
    if (!_instance) _instance = FindInScene<TovraGdprManager>();
    if (!_instance) _instance = SceneRoot().AddChild("TovraGdprManager").Add<TovraGdprManager>();
    return _instance;
}

void TovraGdprManager::Init(std::function<void()> initAdManager) {
    // Stored first, because InitAdManager hands it on when the sequence gets there.
    _initAdManager = std::move(initAdManager);
    Run(CollectConsent());
    CloseCustomGdpr();
}

Sequence TovraGdprManager::CollectConsent() {
    const Consent::Request request{.tagForUnderAgeOfConsent = false,
                                   .debugGeography = Consent::DebugGeography::EEA,
                                   .testDeviceHashedIds = {Service<Settings>().Get("consent_test_device")}};
    co_await OnConsentInfoUpdated(co_await ErrorOf(Service<Consent>().Update(request)));
}

Sequence TovraGdprManager::OnConsentInfoUpdated(std::optional<std::string> error) {
    // A failed update ends the step at once and counts as finished, so subscribers are not left
    // waiting.
    if (error) co_return InitAdManager();
    Consent& consent = Service<Consent>();
    const Reply<> dismissed = consent.LoadAndShowFormIfRequired();
    // Consent given earlier may already allow adverts, so they need not wait for the form to
    // close.
    if (consent.CanRequestAds()) InitAdManager();
    const bool failed = (co_await ErrorOf(dismissed)).has_value();
    // Has no effect if the call above was made, since InitAdManager acts once. If the form closes
    // without an error and adverts are still not allowed, the step stays unfinished.
    if (failed || consent.CanRequestAds()) InitAdManager();
}

void TovraGdprManager::InitAdManager() {
    // std::exchange raises the flag and returns its old value, so the rest runs once. The flag is
    // up before the event, so a subscription made from within a subscriber is called at once and
    // not lost.
    if (std::exchange(_isInitialized, true)) return;
    // An empty function, as MyAdManagerTemp passes, is dropped by AddAction. Any other waits for
    // ThreadDispatcher's Update, while the subscribers are called right here.
    ThreadDispatcher::AddAction(_initAdManager);
    _onInitialized();
}

void TovraGdprManager::SubscribeOnInitialize(const Referable& owner, std::function<void()> onInitialized) {
    TovraGdprManager& manager = *Instance();
    // The event is raised only once, so a late subscriber must be called directly.
    if (manager._isInitialized) return onInitialized();
    manager._onInitialized.Add(owner, std::move(onInitialized));
}

bool TovraGdprManager::IsDoNotSell() {
    return Prefs().GetInt(DO_NOT_SELL_KEY) == 1;
}

void TovraGdprManager::SetIsDoNotSell(bool doNotSell) {
    if (doNotSell != IsDoNotSell()) Prefs().SetInt(DO_NOT_SELL_KEY, doNotSell);
}

TovraGdprType TovraGdprManager::GdprType() {
    const Consent::Status status = Service<Consent>().ConsentStatus();
    if (status == Consent::Status::Obtained) return TovraGdprType::Default;
    // The status is tested first, so the region lookup, which can block, happens only when consent
    // is not required.
    if (status == Consent::Status::NotRequired && TovraGdprUtilities::IsCustomGdprRegion())
        return TovraGdprType::Custom;
    return TovraGdprType::None;
}

void TovraGdprManager::ShowPrivacyOptionsForm() {
    Instance()->Run(Instance()->OfferPrivacyOptions());
}

Sequence TovraGdprManager::OfferPrivacyOptions() {
    Consent& consent = Service<Consent>();
    if (!consent.IsFormAvailable()) {
        if (const auto error = co_await ErrorOf(consent.LoadForm()))
            co_return LogError("Loading consent form with error: {}", *error);
    }
    if (const auto error = co_await ErrorOf(consent.ShowPrivacyOptionsForm()))
        LogError("Show privacy options form with error: {}", *error);
}

void TovraGdprManager::OpenCustomGdpr() {
    if (const Ref<CustomGdpr> screen = Instance()->customGdpr) screen->Open();
}

void TovraGdprManager::CloseCustomGdpr() {
    if (const Ref<CustomGdpr> screen = Instance()->customGdpr) screen->Close();
}

bool TovraGdprUtilities::IsCustomGdprRegion() {
    if (_isCustomGdprRegion) return *_isCustomGdprRegion;
    // Answers are stored as 0 or 1, so -1 marks that none was stored yet; only then does the
    // lookup run and replace the false set below.
    const int stored = Prefs().GetInt(IsCustomGdprRegionKey, -1);
    _isCustomGdprRegion = stored == 1;
    if (stored == -1) SetCustomGdprRegion();
    return *_isCustomGdprRegion;
}

void TovraGdprUtilities::SetCustomGdprRegion() {
    try {
        const auto [country, region] = LookUpPlace();
        _isCustomGdprRegion = country == "US" && (region == "California" || region == "Virginia");
        Prefs().SetInt(IsCustomGdprRegionKey, *_isCustomGdprRegion);
        Prefs().Flush();
    } catch (const std::exception& error) {
        LogError("Exception : {}", error.what());
        _isCustomGdprRegion = false;
    }
}

}  // namespace dizava
