#pragma once

#include "engine/image.hpp"

namespace dizava {

/// Each particle draws its own value from a range.
struct ParticleRange {
    float min = 0, max = 0;
};

struct ParticleStyle {
    /// Without one, particles are discs.
    Sprite sprite;
    std::vector<Color> colors{dizava::colors::white};
    /// Emitted at once when the effect plays.
    int burst = 0;
    /// Emitted each second until the effect is stopped.
    float rate = 0;
    ParticleRange lifetime{0.8f, 1.2f};
    ParticleRange size{20, 40};
    ParticleRange speed{100, 200};
    /// Degrees counter-clockwise from the x axis.
    ParticleRange direction{0, 360};
    /// Degrees a second.
    ParticleRange spin;
    Vec2 gravity;
    /// The share of the speed that is left after a second.
    float glide = 1;
    /// Particles stay where they were emitted when the node moves.
    bool trail = false;
    bool playOnEnable = true;
};

/// Emits particles from the node's rectangle; each fades in and out over its life.
class Particles final : public Graphic {
public:
    ParticleStyle style;
    float startDelay = 0;

    void Play();
    /// Emits no more; what is in the air lives on.
    void Stop() { playing_ = false; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool UpdatesByItself() const override { return playing_ || !particles_.empty(); }
    void Draw(const Painter& painter) const override;
    void CopyTo(Node& target) const override { target.Add<Particles>(*this); }

private:
    struct Particle {
        Vec2 position, velocity;
        float size, angle, spin, age, lifetime;
        Color color;
    };
    void Emit();

    std::vector<Particle> particles_;
    Vec2 lastPosition_;
    float wait_ = 0;
    /// Particles owed, including a fraction carried between frames.
    float owed_ = 0;
    bool playing_ = false;
};

}  // namespace dizava
