#pragma once
/// Rigidbody2D: how an object's colliders move.
///  - Dynamic: simulated (gravity, velocity, pushes); the physics step writes its position and
///    rotation back to the transform. Moving the transform by code teleports it.
///  - Kinematic: follows its transform (code, tweens) and reports trigger contacts with
///    everything, static colliders included.
///  - Static: does not move by itself; like an object without a Rigidbody2D.
/// A disabled Rigidbody2D counts as absent; `simulated = false` takes its colliders out.

#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

template <>
struct EnumTraits<RigidbodyType2D> {
    static constexpr std::array<std::string_view, 3> names{"Dynamic", "Kinematic", "Static"};
};

class Rigidbody2D final : public Component {
  public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    bool simulated = true;
    /// Multiplies Physics2D::gravity for this body (Dynamic only).
    float gravityScale = 1;
    /// Linear and angular damping (Dynamic only).
    float drag = 0;
    float angularDrag = 0.05f;
    /// Keeps a Dynamic body from turning.
    bool freezeRotation = false;
    /// World units per second; read back after each step (Dynamic only).
    Vector2 velocity;
    /// Degrees per second; read back after each step (Dynamic only).
    float angularVelocity = 0;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }

    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace engine
