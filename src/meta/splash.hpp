#pragma once

#include "engine/node.hpp"

namespace dizava {

class Particles;
class Slider;

/// Leads from the first scene to "Main".
class Loader final : public Component {
public:
    Ref<Slider> slider;

    void Start() override { Run(LoadMain()); }

private:
    Sequence LoadMain();
};

class SplashAnimationController final : public Component {
public:
    Ref<Node> firstTitleText, secondTitleText, buildings;

    void Start() override { Run(Animate()); }

private:
    Sequence Animate();
};

/// Lets a flock drift across the welcome screen now and then.
class ParticleEffectMainScreen final : public Component {
public:
    /// An inactive template.
    Ref<Particles> MainParticleSystem;

    void Start() override { Run(Bursts()); }

private:
    Sequence Bursts();
};

}  // namespace dizava
