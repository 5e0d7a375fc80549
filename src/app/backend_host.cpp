#include "app/backend_host.hpp"

#include <fmt/core.h>

#include "base/log.hpp"
#include "local/server.hpp"
#include "platform/settings.hpp"

namespace dizava {
namespace {

void PointAt(const server::Server& local, Settings& settings) {
    const nakama::ServerAddress address = local.Address();
    settings.Set("backend_scheme=" + address.scheme);
    settings.Set("backend_host=" + address.host);
    settings.Set("backend_port=" + std::to_string(address.port));
    settings.Set("server_key=" + address.serverKey);
}

void FillTimeServer(Settings& settings, int contentTimePort) {
    constexpr int ntpPort = 123;
    const bool usesContentHost = settings.Get("time_host").empty();
    if (usesContentHost) settings.Set("time_host=" + settings.Get("content_host"));
    if (settings.GetInt("time_port") == 0)
        settings.Set(fmt::format("time_port={}", usesContentHost ? contentTimePort : ntpPort));
}

/// A damaged server must not keep anybody from playing; the game is then simply offline.
std::unique_ptr<server::Server> StartLocalServer(Settings& settings, const std::filesystem::path& folder,
                                                 const Clock& clock) {
    try {
        // Its players are on this machine, where the stand-in social network signs in with a name alone.
        auto local = std::make_unique<server::Server>(
            server::ServerOptions{.dataFolder = folder, .testProfiles = server::TestProfiles::Loopback},
            clock);
        PointAt(*local, settings);
        return local;
    } catch (const std::exception& error) {
        LogError("Playing offline, since the local server in {} cannot start: {}", folder.string(),
                 error.what());
        settings.Set("backend_host=127.0.0.1");
        settings.Set("backend_port=0");
        return nullptr;
    }
}

/// The content host is the backend's unless a setting names another.
void FillContentHost(Settings& settings) {
    if (settings.Get("content_scheme").empty())
        settings.Set("content_scheme=" + settings.Get("backend_scheme"));
    if (settings.Get("content_host").empty()) settings.Set("content_host=" + settings.Get("backend_host"));
    if (settings.GetInt("content_port") == 0) settings.Set("content_port=" + settings.Get("backend_port"));
}

/// Like "https://games.example:7350", of the backend or the content host.
std::string Origin(const Settings& settings, const std::string& of) {
    return fmt::format("{}://{}:{}", settings.Get(of + "_scheme"), settings.Get(of + "_host"),
                       settings.Get(of + "_port"));
}

void FillContentAddresses(Settings& settings) {
    const server::ContentUrls urls(Origin(settings, "content"));
    const auto fill = [&](const std::string& name, const std::string& value) {
        if (settings.Get(name).empty()) settings.Set(name + "=" + value);
    };
    // The probe asks the backend's own health check, which a real backend answers too: a backend that is down
    // then reads as no connection, and its return as a change to online, which logs in again.
    fill("probe_url", server::ContentUrls(Origin(settings, "backend")).probe);
    fill("region_url", urls.regionGeoIp);
    fill("section_pictures_url", urls.pictures);
    fill("privacy_geoip_url", urls.privacyGeoIp);
    fill("promotion_list_url", urls.promotionLists);
    fill("promotion_video_url", urls.promotionVideos);
    fill("promotion_list_name", urls.promotionListName);
    fill("remote_settings_url", urls.remoteSettings);
    fill("remote_config_url", urls.remoteConfig);
}

}  // namespace

std::unique_ptr<server::Server> HostBackend(Settings& settings, const std::filesystem::path& dataFolder,
                                            const Clock& clock) {
    std::unique_ptr<server::Server> local;
    if (settings.Get("backend_host").empty())
        local = StartLocalServer(settings, dataFolder / "server", clock);
    // The local server's network time may be on a port of its own; a dizava-server elsewhere serves it on the
    // number of its HTTP port unless told otherwise.
    const bool contentIsLocal = local && settings.Get("content_host").empty();
    FillContentHost(settings);
    FillContentAddresses(settings);
    FillTimeServer(settings, contentIsLocal ? local->TimePort() : settings.GetInt("content_port"));
    return local;
}

}  // namespace dizava
