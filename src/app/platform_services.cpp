/*
 * Builds the implementations behind the platform services and keeps them alive together. Parts
 * holds them as members, so the order of declaration is the order of construction, and destruction
 * runs the other way. Owned pairs an implementation with the Provided objects that offer it under
 * its own type and under further interfaces. The options choose the device and the secret store,
 * while display, clock and audio come from the host.
 */
#include "app/platform_services.hpp"

#include "app/backend_host.hpp"
#include "base/log.hpp"
#include "base/random.hpp"
#include "local/server.hpp"
#include "platform/audio.hpp"
#include "platform/backend/nakama_backend.hpp"
#include "platform/clock.hpp"
#include "platform/desktop/desktop_device.hpp"
#include "platform/desktop/file_preferences.hpp"
#include "platform/desktop/large_blocks.hpp"
#include "platform/desktop/net/network.hpp"
#include "platform/desktop/sdl_font.hpp"
#include "platform/desktop/sdl_pictures.hpp"
#include "platform/desktop/secret_stores.hpp"
#include "platform/desktop/theora_videos.hpp"
#include "platform/display.hpp"
#include "platform/services.hpp"
#include "platform/standin/hosted_remote_values.hpp"
#include "platform/standin/local_social_network.hpp"
#include "platform/standin/recorded_analytics.hpp"
#include "platform/standin/recorded_attribution.hpp"
#include "platform/standin/recorded_leaderboard.hpp"
#include "platform/standin/recorded_notifications.hpp"
#include "platform/standin/recorded_review.hpp"
#include "platform/standin/recorded_share.hpp"
#include "platform/standin/test_backfill_ads.hpp"
#include "platform/standin/test_consent.hpp"
#include "platform/standin/test_mediation_ads.hpp"
#include "platform/standin/test_store.hpp"

namespace dizava {
namespace {

/// Owns an implementation and provides it as each of the kinds.
template <class Implementation, class... Kinds>
class Owned {
public:
    // made_ is declared before provided_, so the object is already in place when it is
    // dereferenced here. The pointer must not be null.
    explicit Owned(std::unique_ptr<Implementation> made) : made_(std::move(made)), provided_(*made_) {}
    // The tag keeps arguments meant for the implementation's constructor apart from a finished
    // object.
    template <class... Args>
    explicit Owned(std::in_place_t, Args&&... args)
        : Owned(std::make_unique<Implementation>(std::forward<Args>(args)...)) {}

    Implementation& operator*() const { return *made_; }
    Implementation* operator->() const { return made_.get(); }

private:
    // One Provided base for the implementation and one for each kind. Naming the implementation
    // among the kinds as well would repeat a base, which does not compile, so Owned<Device> names
    // Device once.
    struct Provisions : Provided<Implementation>, Provided<Kinds>... {
        explicit Provisions(Implementation& made)
            : Provided<Implementation>(made), Provided<Kinds>(made)... {}
    };

    std::unique_ptr<Implementation> made_;
    Provisions provided_;
};

class UnattendedDevice final : public DesktopDevice {
public:
    using DesktopDevice::DesktopDevice;
    /// A run without a player opens nothing, and says so as a desktop without an opener would.
    Reply<bool> OpenUrl(const std::string& url) override {
        LogInfo("Not opening {}", url);
        const Promise<bool> opened;
        // Resolved before the reply is handed out, so the caller has its answer at once.
        opened.Resolve(false);
        return opened.GetReply();
    }
};

std::unique_ptr<Device> MakeDevice(const GameOptions& options) {
    if (options.unattended) return std::make_unique<UnattendedDevice>(options.dataFolder);
    return std::make_unique<DesktopDevice>(options.dataFolder);
}

}  // namespace

/// Made from top to bottom, so each may use those above it.
struct PlatformServices::Parts {
    Parts(const GameOptions& given, const Host& givenHost) : options(given), host(givenHost) {}

    // These copies come first because the initializers below read them. Host holds references, so
    // the caller's display, clock and audio must outlive this object.
    GameOptions options;
    Host host;

    Provided<Settings> settings{options.settings};
    Provided<Display> display{host.display};
    Provided<Clock> clock{host.clock};
    Provided<Audio> audio{host.audio};
    Owned<Random> random{std::in_place, options.seed};
    Owned<FilePreferences, Preferences> preferences{std::in_place, options.dataFolder};
    // Stands above the network and the backend, so it is destroyed after both.
    std::unique_ptr<server::Server> localServer =
        HostBackend(options.settings, options.dataFolder, host.clock);
    Owned<Network, Http, Udp> network{std::in_place};
    Owned<nakama::NakamaBackend, nakama::Backend> backend{std::in_place, *network, host.clock};
    Owned<Device> device{MakeDevice(options)};
    Owned<Font> font{OpenFont()};
    Owned<Pictures> pictures{OpenPictures()};
    // The condition picks a function, which is then called with the data folder.
    Owned<SecretStore> secrets{(options.unattended ? OpenSecretFiles : OpenKeyring)(options.dataFolder)};
    Owned<LocalSocialNetwork, SocialNetwork> socialNetwork{std::in_place, options.dataFolder, *pictures};
    Owned<TheoraVideos, Videos> videos{std::in_place};
    // The network is asked afresh at each call. The lambda captures this, so Parts must stay at
    // its address, which holding it by pointer ensures.
    Owned<AdStage> adStage{std::in_place, [this] { return network->IsOnline(); }};
    // Both ad services share the one stage above.
    Owned<TestMediationAds, MediationAds> mediationAds{std::in_place, *adStage};
    Owned<TestBackfillAds, BackfillAds> backfillAds{std::in_place, *adStage};
    Owned<TestConsent, Consent> consent{std::in_place, options.dataFolder};
    Owned<RecordedAttribution, Attribution> attribution{std::in_place, options.dataFolder};
    Owned<RecordedAnalytics, Analytics> analytics{std::in_place, options.dataFolder};
    Owned<RecordedNotifications, Notifications> notifications{std::in_place, options.dataFolder};
    Owned<TestStore, Store> store{std::in_place};
    Owned<RecordedLeaderboard, PlatformLeaderboard> platformLeaderboard{std::in_place, options.dataFolder};
    Owned<RecordedReview, Review> review{std::in_place, options.dataFolder};
    Owned<RecordedShare, Share> share{std::in_place, options.dataFolder};
    Owned<HostedRemoteSettings, RemoteSettings> remoteSettings{std::in_place};
    Owned<HostedRemoteConfig, RemoteConfig> remoteConfig{std::in_place};
};

PlatformServices::PlatformServices(const GameOptions& options, const Host& host) {
    ReturnLargeBlocks();  // before the threads that decode start
    // Made in the body, since a member initializer would run before the call above.
    parts_ = std::make_unique<Parts>(options, host);
}

// Defaulted here, where Parts is complete, because the unique_ptr has to delete it.
PlatformServices::~PlatformServices() = default;

}  // namespace dizava
