#pragma once

#include "engine/component.hpp"

namespace dizava {

/// Providers of the time that a step takes, in seconds.
namespace TimeHelper {
float DeltaTimeFunc();
/// The same, as the game never slows or stops its time.
float UnscaledDeltaTimeFunc();
float FixedDeltaTimeFunc();
}  // namespace TimeHelper

/// Builders of common sequences, and a host in the scene for sequences whose caller has no live component.
/// Every callback but `actionToRepeat` and `lerpAction` may be empty; an empty provider gives the frame time.
class CoroutineManager final : public Component {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;
    using TimeProvider = std::function<float()>;

    /// Made on first use in each scene, but not while the application quits.
    static Ref<CoroutineManager> Instance();

    /// Lasts at least a frame, unless it is interrupted at once.
    static Sequence WaitForSecondsCoroutine(float duration, TimeProvider deltaTimeFunction = {},
                                            Condition interruptCondition = {});
    static Sequence WaitForFramesCoroutine(int delayInFrames);
    /// An interrupt only shortens the wait.
    static Sequence RunDelayedCoroutine(float delayInSeconds, Action action,
                                        Condition interruptCondition = {},
                                        TimeProvider deltaTimeFunction = {});
    static Sequence RunDelayedInFramesCoroutine(Action action, int delayInFrames);
    /// Gives `lerpAction` 0 first and exactly 1 last. An interrupt skips to `completedAction`.
    static Sequence LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction,
                                  Condition interruptCondition, TimeProvider deltaTimeFunction,
                                  float durationInSeconds, bool useFixedUpdate = false);
    /// In these two, an interrupt ends the sequence without `completedAction`.
    static Sequence RunInEveryUpdateForAWhileCoroutine(float duration, Action actionToRepeat,
                                                       Action completedAction = {},
                                                       Condition interruptCondition = {},
                                                       TimeProvider deltaTimeFunction = {});
    static Sequence RunPeriodicallyForAWhileCoroutine(float duration, float period, Action actionToRepeat,
                                                      float firstTimeDelay = 0, Action completedAction = {},
                                                      Condition interruptCondition = {},
                                                      TimeProvider deltaTimeFunction = {});
    /// Runs `completedAction` when it is interrupted.
    static Sequence RunForeverInEveryUpdateCoroutine(Action actionToRepeat, Action completedAction = {},
                                                     Condition interruptCondition = {});

    void Awake() override;

private:
    static inline Ref<CoroutineManager> instance;
};

namespace CoroutineManagerExtensions {
/// Runs on the owner while that is alive, and otherwise on the shared host.
SequenceHandle StartCoroutine(Sequence routine, Ref<Component> coroutineOwner);
/// A handle finds its sequence whoever runs it, so no owner is needed.
void StopCoroutine(SequenceHandle coroutine);
}  // namespace CoroutineManagerExtensions

}  // namespace dizava
