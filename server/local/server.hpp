#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/files.hpp"
#include "local/net/listener.hpp"
#include "platform/backend.hpp"
#include "platform/clock.hpp"

namespace dizava::server {

/// From whom the stand-in social profiles, which have no passwords, are taken.
enum class TestProfiles {
    Nowhere,
    /// While the server listens on loopback alone, and not through a proxy, which would make anyone's request
    /// look like one from this machine.
    Loopback,
    Anywhere,
};

struct ServerOptions {
    /// Made when it is missing. A file under its "content" folder is served in place of the built one.
    std::filesystem::path dataFolder;
    /// When empty, one is generated and kept in the data folder.
    std::string serverKey;
    std::string listenAddress = "127.0.0.1";
    /// 0 takes a free port, here and for network time.
    int port = 0;
    int timePort = 0;
    /// Test profiles prove nothing about who uses them, so they have to be asked for.
    TestProfiles testProfiles = TestProfiles::Nowhere;
    /// Serves the content, the health check and network time alone, beside a backend elsewhere: every call of
    /// the backend and every socket is answered 404, and nothing is kept in the data folder but its content.
    bool contentOnly = false;
    std::filesystem::path assetsFolder = AssetsFolder();
    std::filesystem::path functionsFolder = assetsFolder / "functions";
    ConnectionLimits connections;
};

/// Where a local server keeps what the game would otherwise fetch from all over the internet.
struct ContentUrls {
    /// `origin` is like "http://127.0.0.1:7350".
    explicit ContentUrls(const std::string& origin);

    std::string probe;
    /// Answers "country_code" and "region_code".
    std::string regionGeoIp;
    /// Answers "country" and "region".
    std::string privacyGeoIp;
    /// The two sets of remote values, each a flat JSON object.
    std::string remoteSettings, remoteConfig;
    /// Folders, to which a file name is appended.
    std::string pictures, promotionLists, promotionVideos;
    /// The name of the promotion list, without language and extension.
    std::string promotionListName = "games";
};

/// The local backend and content host. It serves on a thread of its own from construction to destruction.
class Server {
public:
    /// Throws std::runtime_error when a port, the data folder or a function cannot be used.
    Server(const ServerOptions& options, const Clock& clock);
    ~Server();

    int Port() const;
    /// The UDP port of network time.
    int TimePort() const;
    /// How a client on this machine reaches the server; with no server key for a content host alone.
    nakama::ServerAddress Address() const;
    ContentUrls Urls() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace dizava::server
