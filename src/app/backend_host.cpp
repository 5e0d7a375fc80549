#include "app/backend_host.hpp"

#include <fmt/core.h>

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

void FillContentAddresses(Settings& settings) {
    const server::ContentUrls urls(fmt::format("{}://{}:{}", settings.Get("backend_scheme"),
                                               settings.Get("backend_host"), settings.Get("backend_port")));
    const auto fill = [&](const std::string& name, const std::string& value) {
        if (settings.Get(name).empty()) settings.Set(name + "=" + value);
    };
    fill("remote_settings_url", urls.remoteSettings);
    fill("remote_config_url", urls.remoteConfig);
}

}  // namespace

std::unique_ptr<server::Server> HostBackend(Settings& settings, const std::filesystem::path& dataFolder,
                                            const Clock& clock) {
    std::unique_ptr<server::Server> local;
    if (settings.Get("backend_host").empty()) {
        local = std::make_unique<server::Server>(server::ServerOptions{.dataFolder = dataFolder / "server"},
                                                 clock);
        PointAt(*local, settings);
    }
    FillContentAddresses(settings);
    return local;
}

}  // namespace dizava
