#include "meta/splash.hpp"

#include "engine/button.hpp"
#include "engine/engine.hpp"
#include "engine/particles.hpp"
#include "meta/sound_manager.hpp"

namespace dizava {

Sequence Loader::LoadMain() {
    slider->SetValue(0);
    co_await Seconds(1);
    Engine::Current().LoadScene("Main");
    slider->SetValue(1);  // the scene is built within one frame, so there is no progress in between
}

Sequence SplashAnimationController::Animate() {
    SoundManager::instance->PlaySplash();
    co_await Seconds(0.5f);
    SoundManager::instance->PlayMove();
    MoveXTo(*firstTitleText, -120, 0.5f).With(Ease::OutBack);
    co_await MoveXTo(*secondTitleText, 82, 0.5f).With(Ease::OutBack);
    RotateBy(*buildings, {.x = 90}, 0.5f).With(Ease::OutBack);
}

Sequence ParticleEffectMainScreen::Bursts() {
    // The flock's figures are in scenery units, ten to the canvas's height, from the middle of the screen.
    constexpr float unit = referenceSize.y / 10;
    for (;;) {
        const Ref<Node> flock = MainParticleSystem->node.Copy(node);
        const float r = Rng().Range(-0.8f, -0.3f);
        flock->Get<Particles>()->style.speed = {-(r + 0.1f) * unit, -r * unit};
        flock->anchoredPosition = Vec2{-4, Rng().Range(-1.f, 4.34f)} * unit;
        flock->SetActive(true);
        co_await Seconds(Rng().Range(6.f, 11.f));
        After(20, [flock] { flock->Destroy(); });
    }
}

}  // namespace dizava
