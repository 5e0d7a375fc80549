#pragma once

#include "engine/node.hpp"

namespace dizava {

class Particles;
class Slider;

/// Leads from the first scene to "Main".
class Loader final : public Component {
public:
    Wired<Ref<Slider>> slider{"slider"};

    void Start() override { Run(LoadMain()); }

private:
    Sequence LoadMain();
};

class SplashAnimationController final : public Component {
public:
    Wired<Ref<Node>> firstTitleText{"firstTitleText"};
    Wired<Ref<Node>> secondTitleText{"secondTitleText"};
    Wired<Ref<Node>> buildings{"buildings"};

    void Start() override { Run(Animate()); }

private:
    Sequence Animate();
};

/// Lets a flock drift across the welcome screen now and then.
class ParticleEffectMainScreen final : public Component {
public:
    /// An inactive template.
    Wired<Ref<Particles>> MainParticleSystem{"MainParticleSystem"};

    void Start() override { Run(Bursts()); }

private:
    Sequence Bursts();
};

}  // namespace dizava
