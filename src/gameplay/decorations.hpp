#pragma once

#include "engine/node.hpp"

namespace dizava {

class Particles;

/// Crouches and hops now and then, from the anchored height 0.
class AnimationJump final : public Component {
public:
    float loopduration = 4;

    void Start() override;

private:
    Sequence Jump();
};

/// Bobs between where it stands and `Ypos`.
class ArrowMovingAnimation final : public Component {
public:
    float Ypos = 0;

    void Start() override;
};

/// One rocket, which goes up at a random moment after it is enabled.
class FireWorksOnLevelFinish final : public Component {
public:
    Wired<Ref<Particles>> particleSystem1{"particleSystem1"};
    std::string AudioClipFiy, AudioClipPatlama;
    /// The range of the delay.
    float min = 0, max = 1;

    void OnEnable() override { Run(Launch()); }
    void OnDisable() override { StopAllSequences(); }

private:
    Sequence Launch();
};

}  // namespace dizava
