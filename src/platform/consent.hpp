#pragma once

#include <string>
#include <vector>

#include "base/reply.hpp"
#include "platform/services.hpp"

namespace dizava {

/// The consent-management service. Main thread only; an error is the failure of a reply.
class Consent {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };
    enum class DebugGeography { Disabled, EEA };

    struct Request {
        bool tagForUnderAgeOfConsent = false;
        /// Applies to the test devices alone.
        DebugGeography debugGeography = DebugGeography::Disabled;
        std::vector<std::string> testDeviceHashedIds;
    };

    virtual ~Consent() = default;

    virtual Reply<> Update(const Request& request) = 0;
    virtual Status ConsentStatus() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void Reset() = 0;

    virtual bool IsFormAvailable() const = 0;
    virtual Reply<> LoadForm() = 0;
    /// These two answer when the form is dismissed, or at once when none is needed.
    virtual Reply<> LoadAndShowFormIfRequired() = 0;
    virtual Reply<> ShowPrivacyOptionsForm() = 0;
};

}  // namespace dizava
