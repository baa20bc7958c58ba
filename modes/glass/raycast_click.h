#pragma once
/// A diagnostic aid for building levels: every press logs the name of the collider right under
/// the finger ("Hit <name>"), and "Click Imposter" for one tagged "Imposter". It changes
/// nothing in play.

#include "engine/core/component.h"

class RaycastClick : public engine::Component {
  public:
    static constexpr const char* kTypeName = "RaycastClick";

    void FixedUpdate() override;
};
