/*
 * Simulates particles in the node's own space: Play arms the emitter, Update moves and expires
 * particles and then emits new ones, and Draw turns them into paint items. Burst and rate share
 * owed_, so one loop pays out both.
 */
#include "engine/particles.hpp"

#include "engine/engine.hpp"

namespace dizava {
namespace {

float Sample(ParticleRange range) {
    return Rng().Range(range.min, range.max);
}

}  // namespace

void Particles::Play() {
    playing_ = true;
    wait_ = startDelay;
    owed_ = static_cast<float>(style.burst);
}

void Particles::OnEnable() {
    // Otherwise movement made while disabled would show up as drift in the first Update.
    lastPosition_ = node.WorldPosition();
    if (style.playOnEnable) Play();
}

void Particles::OnDisable() {
    Stop();
    particles_.clear();
}

void Particles::Emit() {
    const bool spins = style.spin.min != 0 || style.spin.max != 0;
    particles_.push_back({.position = node.Area().At({Sample({0, 1}), Sample({0, 1})}),
                          .velocity = UnitVector(Sample(style.direction)) * Sample(style.speed),
                          .size = Sample(style.size),
                          .angle = spins ? Sample({0, 360}) : 0,
                          .spin = Sample(style.spin),
                          .age = 0,
                          .lifetime = Sample(style.lifetime),
                          .color = Rng().Pick(style.colors)});
}

void Particles::Update() {
    const float dt = DeltaTime();
    Vec2 drift;
    // The old position seen from the new place: if an unturned, unscaled node moves 10 to the
    // right, drift is -10 and the particles stay put on the screen.
    if (style.trail) drift = node.ToWorld().Invert(std::exchange(lastPosition_, node.WorldPosition()));
    // The power makes the slowing independent of the frame rate: a glide of 0.25 leaves 0.5 after
    // half a second and 0.25 after two halves.
    const float glide = std::pow(style.glide, dt);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * glide + style.gravity * dt;
        particle.position += particle.velocity * dt + drift;
        particle.angle += particle.spin * dt;
        particle.age += dt;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    wait_ -= dt;
    // No rate is owed for time spent waiting, and the burst stays in owed_ until the delay is
    // over.
    if (!playing_ || wait_ > 0) return;
    // A rate of 50 over 0.025 seconds adds 1.25: one is emitted and 0.25 carries over.
    for (owed_ += style.rate * dt; owed_ >= 1; --owed_) Emit();
}

void Particles::Draw(const Painter& painter) const {
    const PicturePtr& picture = style.sprite.Get();
    const float aspect = picture ? picture->size.y / picture->size.x : 1;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        Color tint = color * particle.color;
        // Full from life 0.1 to 0.6; at 0.05 and at 0.8 the factor is 0.5.
        tint.a *= std::min({life * 10, (1 - life) * 2.5f, 1.f});
        const Vec2 right = UnitVector(particle.angle);
        painter.Add({.kind = picture ? DrawItem::Kind::Picture : DrawItem::Kind::Box,
                     .transform = {right, {-right.y, right.x}, particle.position},
                     .rect = Rect::Around({}, {particle.size, particle.size * aspect}),
                     .top = tint,
                     .bottom = tint,
                     .radius = picture ? 0 : particle.size / 2,
                     .picture = picture});
    }
}

}  // namespace dizava
