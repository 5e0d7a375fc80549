#pragma once

#include <string>

#include "platform/services.hpp"

namespace dizava {

/// The service that tells which campaign brought a player. Main thread only.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// May throw.
    virtual void TrackEvent(const std::string& token) = 0;
    /// What the service calls this installation. It signs nobody in, so it may be shown.
    virtual std::string DeviceIdentifier() const = 0;
};

}  // namespace dizava
