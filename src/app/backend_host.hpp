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
/// way, the addresses of content that were left empty become those of the backend's host.
std::unique_ptr<server::Server> HostBackend(Settings& settings, const std::filesystem::path& dataFolder,
                                            const Clock& clock);

}  // namespace dizava
