#pragma once

#include <filesystem>
#include <memory>

namespace dizava {

class Clock;
class Settings;

namespace server {
class Server;
}

/// Without the setting backend_host, starts the local server and points the backend settings at it. Either
/// way, the addresses of content and network time that were left empty become those of the content host,
/// which is the backend's unless content_host names another; the probe, left empty, asks the backend.
std::unique_ptr<server::Server> HostBackend(Settings& settings, const std::filesystem::path& dataFolder,
                                            const Clock& clock);

}  // namespace dizava
