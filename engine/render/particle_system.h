#pragma once
/// Particle bursts and streams: confetti for a win, an emoji puff. The system simulates; the
/// ParticleSystemRenderer on the same object (added when missing) draws each particle as a
/// rotated square of the renderer's sprite or material picture, or of flat colour.
///
/// Playing emits `burstCount` particles at once at the start of each cycle and `rateOverTime`
/// per second during it. A system that does not loop stops emitting after `duration` and stops
/// playing when its last particle dies. Random choices come from the system's own generator
/// (seeded by `randomSeed`), so particles never disturb the game's random sequence.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// A value picked uniformly in [min, max] for each particle. Content: a number or [min, max].
struct FloatRange {
    float min = 0;
    float max = 0;
    constexpr bool operator==(const FloatRange&) const = default;
};

enum class SimulationSpace { Local, World };

template <>
struct EnumTraits<SimulationSpace> {
    static constexpr std::array<std::string_view, 2> names{"Local", "World"};
};

struct Particle {
    Vector2 position;  // world units, or local when simulating in local space
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;  // degrees
    float angularVelocity = 0;
    Color color;
};

class ParticleSystemRenderer;

class ParticleSystem : public Component {
  public:
    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;
    FloatRange startLifetime{1, 1};
    FloatRange startSpeed{5, 5};
    FloatRange startSize{0.3f, 0.3f};
    FloatRange startRotation{0, 0};
    FloatRange angularVelocity{0, 0};
    /// Each particle takes one of these at random (white when empty).
    std::vector<Color> startColors;
    /// Multiplies a gravity of 9.81 units/s^2 downwards.
    float gravityModifier = 0;
    /// Share of speed lost per second.
    float drag = 0;
    int maxParticles = 500;
    int burstCount = 30;
    float rateOverTime = 0;
    /// Direction of emission in degrees (90: up) and the spread around it (360: all round).
    float shapeDirection = 90;
    float shapeAngle = 360;
    /// Particles start within this distance of the object's position.
    float shapeRadius = 0;
    /// Alpha falls to 0 over each particle's life.
    bool fadeOut = true;
    /// Size multiplier reached at the end of each particle's life.
    float endSizeMultiplier = 1;
    SimulationSpace simulationSpace = SimulationSpace::World;
    uint32_t randomSeed = 1;

    /// Starts playing (this system and the ones below it); a playing system carries on.
    void Play();
    /// Stops emitting (here and below); live particles finish their lives.
    void Stop();
    /// Removes every live particle (here and below).
    void Clear();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    /// Play() for true, Stop() for false (content and `--set` reach the state this way).
    void SetPlaying(bool playing) { playing ? Play() : Stop(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// The renderer on the same object.
    ParticleSystemRenderer* renderer() const;
    /// Advances the simulation; the engine calls it each frame with scaled time.
    void Simulate(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void PlaySelf();
    void Emit(int count);
    float Pick(FloatRange r);
    float NextUnit();
    std::vector<ParticleSystem*> SelfAndBelow() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float emitCarry_ = 0;
    uint64_t rng_ = 0;
};

class ParticleSystemRenderer : public Renderer {
  public:
    /// The particle picture; when null, the material's "_MainTex"; when neither, flat squares.
    std::shared_ptr<Sprite> sprite;
    /// Width over height of each particle (confetti strips are wider than tall).
    float aspect = 1;

    void Render(const RenderView& view) override;
};

}  // namespace engine
