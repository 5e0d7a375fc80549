#pragma once

#include "base/event.hpp"
#include "progress/singletons.hpp"

namespace dizava {

/// Probes whether the backend can be reached, for the whole run, and starts what a change calls for. Every
/// run starts offline.
class InternetConnectionChecker final : public PersistentSingleton<InternetConnectionChecker> {
public:
    std::string URL;
    int TimeOutInSeconds = 5;
    float Interval = 5;
    bool InternetConnection = false;
    Event<> OnInternetConnectionChanged;

    void HandleChange();
    void Start() override;

private:
    static constexpr int notAllowed = 405, notImplemented = 501;

    Sequence Trigger();
    Sequence CheckConnection();

    bool headIsRefused_ = false;
};

/// What the latest probe found.
inline bool HasInternet() {
    return InternetConnectionChecker::instance->InternetConnection;
}

/// There is internet, and a login has succeeded in this scene.
bool IsBackendReachable();

}  // namespace dizava
