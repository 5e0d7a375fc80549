#pragma once

#include <memory>

#include "platform/remote_values.hpp"

namespace dizava {

/// A flat JSON object at a web address. A failed fetch leaves the values of the last good one.
class HostedDocument {
public:
    /// Takes the name of the setting that holds the address. While that is empty, fetching gives no values.
    explicit HostedDocument(std::string urlSetting);

    Reply<> Fetch();
    RemoteValues Values() const;
    RemoteConfig::FetchInfo LastFetch() const;

private:
    struct State;

    std::string urlSetting_;
    /// Shared with the requests in flight, which may outlast this object.
    std::shared_ptr<State> state_;
};

class HostedRemoteSettings final : public RemoteSettings {
public:
    Reply<> Refresh() override { return document_.Fetch(); }
    RemoteValues Values() const override { return document_.Values(); }

private:
    HostedDocument document_{"remote_settings_url"};
};

class HostedRemoteConfig final : public RemoteConfig {
public:
    Reply<> SetDefaults(RemoteValues defaults) override;
    Reply<> Fetch() override { return document_.Fetch(); }
    FetchInfo LastFetch() const override { return document_.LastFetch(); }
    Reply<> Activate() override;
    RemoteValues Values() const override;

private:
    HostedDocument document_{"remote_config_url"};
    RemoteValues defaults_, active_;
};

}  // namespace dizava
