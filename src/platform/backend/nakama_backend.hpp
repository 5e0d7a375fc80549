#pragma once

#include "platform/backend.hpp"

namespace dizava {
class Clock;
class Network;
}  // namespace dizava

namespace dizava::nakama {

/// Makes clients that speak to a Nakama server, or to the local one, over `network`.
class NakamaBackend final : public Backend {
public:
    NakamaBackend(Network& network, const Clock& clock) : network_(network), clock_(clock) {}

    std::unique_ptr<Client> NewClient(const ServerAddress& address) override;

private:
    Network& network_;
    const Clock& clock_;
};

}  // namespace dizava::nakama
