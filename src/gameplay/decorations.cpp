/*
 * Small motions built from tweens: a repeated jump, an arrow that swings without end, and a
 * firework whose sounds keep time with its particles.
 */
#include "gameplay/decorations.hpp"

#include "engine/particles.hpp"
#include "gameplay/shortcuts.hpp"

namespace dizava {

void AnimationJump::Start() {
    Every(loopduration, loopduration, [this] { Run(Jump()); });
}

Sequence AnimationJump::Jump() {
    node.SetScale(1);
    co_await ScaleYTo(node, 0.75f, 0.15f).With(Ease::OutQuad);
    // The move and the narrowing are not awaited; they run beside the stretch below, and all three
    // take 0.7 seconds there and back. A whole jump takes 1 second.
    MoveYTo(node, 20, 0.35f).With(Ease::OutCubic).PingPong(1);
    ScaleXTo(node, 0.9f, 0.35f).With(Ease::OutCubic).PingPong(1);
    co_await ScaleYTo(node, 1.15f, 0.35f).With(Ease::OutCubic).PingPong(1);
    co_await ScaleYTo(node, 1, 0.15f).With(Ease::OutQuad);
}

void ArrowMovingAnimation::Start() {
    MoveYTo(node, Ypos, 0.35f).With(Ease::InCubic).PingPong();
}

Sequence FireWorksOnLevelFinish::Launch() {
    constexpr float climb = 0.7f;
    const float delay = Rng().Range(min, max);
    // The particles wait as long as both pauses below together: with a delay of 0.5 they and the
    // second sound come 1.2 seconds after Play.
    particleSystem1->startDelay = delay + climb;
    LogInfo("{} {} ", node.name, delay);
    co_await NextFrame();
    particleSystem1->Play();
    co_await Seconds(delay);
    Sounds().PlaySoundFx(AudioClipFiy);
    co_await Seconds(climb);
    Sounds().PlaySoundFx(AudioClipPatlama);
    co_await Seconds(2);
    particleSystem1->Stop();
}

}  // namespace dizava
