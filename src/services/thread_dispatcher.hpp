#pragma once

#include "progress/singletons.hpp"

namespace dizava {

/// Runs actions from any thread on the main thread, in the order added, once a frame.
class ThreadDispatcher final : public PersistentSingleton<ThreadDispatcher> {
public:
    /// Makes the host, unless there is one. Actions added before wait for it.
    static void Init();
    static void AddAction(std::function<void()> action);

    /// An action that throws leaves the rest for the next frame.
    void Update() override;
    /// Whoever adds an action wakes the loop.
    bool UpdatesByItself() const override { return false; }
};

}  // namespace dizava
