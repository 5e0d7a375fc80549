#pragma once

#include <functional>

namespace dizava {

/// Brings the main thread's next frame forward while its loop waits for input, as when an answer comes from
/// another thread. Safe on any thread; does nothing while no loop waits.
void WakeMainLoop();

/// What WakeMainLoop does from now on; empty for nothing. It may be called on any thread, and is not called
/// any more once this returns.
void SetMainLoopWaker(std::function<void()> waker);

}  // namespace dizava
