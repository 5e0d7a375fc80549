/*
 * Provides waits, delayed calls, interpolation and repeated actions as sequences that advance
 * frame by frame. Each adds up time from an optional provider, or counts frames, and most ask an
 * optional condition whether to stop early. Interruption does not mean the same everywhere: some
 * sequences still call their final action and others end without it, so check the one you use.
 * StartCoroutine runs a sequence on a given component or on the shared manager, which Instance
 * creates when needed.
 */
#include "services/coroutine_manager.hpp"

#include "base/log.hpp"
#include "engine/engine.hpp"

namespace dizava {
namespace {

void Call(const CoroutineManager::Action& action) {
    if (action) action();
}

// A missing condition never interrupts.
bool Holds(const CoroutineManager::Condition& condition) {
    return condition && condition();
}

float StepTime(const CoroutineManager::TimeProvider& provider) {
    return provider ? provider() : TimeHelper::DeltaTimeFunc();
}

/// Fixed steps keep their own beat, so a long frame holds several.
Until NextFixedStep(double& lastStep) {
    // The due time moves by one step per call, whatever the frame rate. From 1.00 with a frame
    // ending at 1.05, the steps due at 1.02 and 1.04 both pass in that frame and 1.06 waits for
    // the next.
    lastStep += TimeHelper::FixedDeltaTimeFunc();
    return Until([due = lastStep] { return GameTime() + timeTolerance >= due; });
}

}  // namespace

float TimeHelper::DeltaTimeFunc() {
    return DeltaTime();
}

float TimeHelper::UnscaledDeltaTimeFunc() {
    return DeltaTime();
}

float TimeHelper::FixedDeltaTimeFunc() {
    return 0.02f;
}

// Gives an empty reference when the game is quitting and no manager exists, so callers must check
// it. Otherwise it relies on Awake having set the instance by the time Add returns.
Ref<CoroutineManager> CoroutineManager::Instance() {
    const bool isQuitting = Engine::Current().QuitRequested();
    if (!instance && !isQuitting) SceneRoot().AddChild("CoroutineManager").Add<CoroutineManager>();
    return instance;
}

void CoroutineManager::Awake() {
    if (instance) return node.Destroy();
    instance = this;
}

// The time is added before the frame is awaited, so even a duration of 0 waits one frame. With
// steps of 0.02, a duration of 0.05 takes three frames: 0.02, 0.04, 0.06.
Sequence CoroutineManager::WaitForSecondsCoroutine(float duration, TimeProvider deltaTimeFunction,
                                                   Condition interruptCondition) {
    double elapsed = 0;
    do {
        elapsed += StepTime(deltaTimeFunction);
        if (Holds(interruptCondition)) co_return;
        co_await NextFrame();
    } while (elapsed < duration);
}

// Unlike the wait in seconds, a count of 0 or less does not wait at all.
Sequence CoroutineManager::WaitForFramesCoroutine(int delayInFrames) {
    for (int i = 0; i < delayInFrames; ++i) co_await NextFrame();
}

// Interrupting shortens the delay but does not cancel: the action is then called early.
Sequence CoroutineManager::RunDelayedCoroutine(float delayInSeconds, Action action,
                                               Condition interruptCondition, TimeProvider deltaTimeFunction) {
    co_await WaitForSecondsCoroutine(delayInSeconds, deltaTimeFunction, interruptCondition);
    Call(action);
}

Sequence CoroutineManager::RunDelayedInFramesCoroutine(Action action, int delayInFrames) {
    co_await WaitForFramesCoroutine(delayInFrames);
    Call(action);
}

// Calls lerpAction with 0, then with rising shares of the duration, and last with exactly 1, even
// if the final step overshoots. A duration of 0.04 in steps of 0.02 gives 0, 0.5 and 1. An
// interruption calls completedAction without that last 1.
Sequence CoroutineManager::LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction,
                                         Condition interruptCondition, TimeProvider deltaTimeFunction,
                                         float durationInSeconds, bool useFixedUpdate) {
    if (!lerpAction) co_return LogError("LerpCoroutine --> lerpAction cannot be null!");
    // A provider that was passed in still measures the time; useFixedUpdate then only sets the
    // beat.
    if (!deltaTimeFunction && useFixedUpdate) deltaTimeFunction = TimeHelper::FixedDeltaTimeFunc;
    double lastFixedStep = GameTime();
    // A duration of 0 or less skips the loop, and so the division by it, and goes straight to 1.
    for (float t = 0; durationInSeconds > 0 && t < 1;) {
        if (Holds(interruptCondition)) co_return Call(completedAction);
        lerpAction(t);
        t += StepTime(deltaTimeFunction) / durationInSeconds;
        co_await (useFixedUpdate ? NextFixedStep(lastFixedStep) : NextFrame());
    }
    lerpAction(1);
    Call(completedAction);
}

// The condition is asked before the action in each step, and an interruption ends the sequence
// without completedAction. The action must not be empty, since it is called unchecked.
Sequence CoroutineManager::RunInEveryUpdateForAWhileCoroutine(float duration, Action actionToRepeat,
                                                              Action completedAction,
                                                              Condition interruptCondition,
                                                              TimeProvider deltaTimeFunction) {
    double elapsed = 0;
    do {
        elapsed += StepTime(deltaTimeFunction);
        if (Holds(interruptCondition)) co_return;
        actionToRepeat();
        co_await NextFrame();
    } while (elapsed < duration);
    Call(completedAction);
}

// Runs the action at once, or after firstTimeDelay, and then after each period until the duration
// has passed. A duration of 1 with a period of 0.4 runs it at about 0, 0.4 and 0.8, and the last
// period is cut short at 1. The first delay does not count towards the duration.
Sequence CoroutineManager::RunPeriodicallyForAWhileCoroutine(float duration, float period,
                                                             Action actionToRepeat, float firstTimeDelay,
                                                             Action completedAction,
                                                             Condition interruptCondition,
                                                             TimeProvider deltaTimeFunction) {
    if (firstTimeDelay > 0)
        co_await WaitForSecondsCoroutine(firstTimeDelay, deltaTimeFunction, interruptCondition);
    double elapsed = 0;
    // The provider is asked twice per step, here and by the inner sequence, so it has to give the
    // same value both times. Capturing by reference works because the inner sequence is awaited
    // while these locals live.
    const Action count = [&] { elapsed += StepTime(deltaTimeFunction); };
    const Condition over = [&] { return elapsed >= duration || Holds(interruptCondition); };
    do {
        actionToRepeat();
        if (Holds(interruptCondition)) co_return;
        co_await RunInEveryUpdateForAWhileCoroutine(period, count, {}, over, deltaTimeFunction);
    } while (elapsed < duration);
    Call(completedAction);
}

// Interruption is the normal way to end, so completedAction follows it. If the condition holds
// from the start, the action does not run at all.
Sequence CoroutineManager::RunForeverInEveryUpdateCoroutine(Action actionToRepeat, Action completedAction,
                                                            Condition interruptCondition) {
    while (!Holds(interruptCondition)) {
        actionToRepeat();
        co_await NextFrame();
    }
    Call(completedAction);
}

// Without an owner the shared manager runs the routine. If there is none because the game is
// quitting, the routine is not started and the handle is empty.
SequenceHandle CoroutineManagerExtensions::StartCoroutine(Sequence routine, Ref<Component> coroutineOwner) {
    if (!coroutineOwner) coroutineOwner = CoroutineManager::Instance();
    return coroutineOwner ? coroutineOwner->Run(std::move(routine)) : SequenceHandle();
}

void CoroutineManagerExtensions::StopCoroutine(SequenceHandle coroutine) {
    coroutine.Stop();
}

}  // namespace dizava
