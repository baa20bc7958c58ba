#pragma once
/// Spins its object about the vertical axis at 100 degrees a second.

#include "engine/core/component.h"
#include "engine/core/math.h"

class Rotate : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Rotate";
    static constexpr float kDegreesPerSecond = 100;

    engine::Vector3 angle;  // Euler angles in degrees

    void Start() override;
    void Update() override;
};
