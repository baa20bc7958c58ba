/*
 * Emits, moves and retires particles, driven by Update through Simulate. Two flags steer it:
 * playing_ keeps the simulation running and emitting_ lets new particles come, so a stopped system
 * runs on until its last particle dies. Play, Stop and Clear also reach the systems on child
 * objects, while enabling starts just this one.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

ParticleSystemRenderer* ParticleSystem::renderer() const {
    return GetComponent<ParticleSystemRenderer>();
}

void ParticleSystem::Awake() {
    if (!renderer()) gameObject().AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    playing_ = emitting_ = false;
    particles_.clear();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime);
}

std::vector<ParticleSystem*> ParticleSystem::SelfAndBelow() const {
    std::vector<ParticleSystem*> out;
    gameObject().GetComponentsInChildren<ParticleSystem>(out, true);
    return out;
}

void ParticleSystem::Play() {
    for (ParticleSystem* p : SelfAndBelow()) p->PlaySelf();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* p : SelfAndBelow()) p->emitting_ = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* p : SelfAndBelow()) p->particles_.clear();
}

void ParticleSystem::PlaySelf() {
    // A system still emitting is left alone, so a second Play adds no burst. One that was stopped
    // restarts and keeps its living particles.
    if (emitting_) return;
    // Zero marks an unseeded generator, as xorshift can't leave that state. Later plays continue
    // the sequence.
    if (rng_ == 0) rng_ = 0x9E3779B97F4A7C15ull ^ randomSeed;
    playing_ = emitting_ = true;
    time_ = 0;
    emitCarry_ = 0;
    Emit(burstCount);
}

float ParticleSystem::NextUnit() {
    // xorshift64*: small, fast and the same everywhere.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>((rng_ * 2685821657736338717ull) >> 40) / static_cast<float>(1 << 24);
}

float ParticleSystem::Pick(FloatRange r) {
    return r.min + (r.max - r.min) * NextUnit();
}

void ParticleSystem::Emit(int count) {
    Vector2 origin =
        simulationSpace == SimulationSpace::World ? transform().position().xy() : Vector2{};
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // Direction 90 with angle 60 spreads particles from 60 to 120 degrees.
        float angle = (shapeDirection + (NextUnit() - 0.5f) * shapeAngle) * Mathf::Deg2Rad;
        Vector2 dir{std::cos(angle), std::sin(angle)};
        p.position = origin + dir * (shapeRadius * NextUnit());
        p.velocity = dir * Pick(startSpeed);
        // The floor keeps age / lifetime from dividing by zero when drawn.
        p.lifetime = std::max(0.01f, Pick(startLifetime));
        p.size = Pick(startSize);
        p.rotation = Pick(startRotation);
        p.angularVelocity = Pick(angularVelocity);
        // With 3 colours, 0.5 picks index 1; the min guards against the product rounding up to the
        // size.
        p.color = startColors.empty()
                      ? Color::white()
                      : startColors[std::min(startColors.size() - 1,
                                             static_cast<size_t>(NextUnit() * startColors.size()))];
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (!playing_) return;
    float gravity = -9.81f * gravityModifier * dt;
    // Drag 5 at dt 0.25 would give -0.25 and reverse the motion; the clamp stops the particle
    // instead.
    float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity * keep;
        p.velocity.y += gravity;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    // Removal comes before emission, which frees room under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        time_ += dt;
        // The fraction carries over: rate 10 at dt 0.125 emits 1 and keeps 0.25, so slow rates
        // still emit.
        emitCarry_ += rateOverTime * dt;
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
        if (time_ >= duration) {
            if (looping) {
                // Subtracting keeps the overshoot, so loops don't drift.
                time_ -= duration;
                Emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
